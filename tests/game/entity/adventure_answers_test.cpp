// The map's and the dig's entities against the real server and the packed master files.

#include "game/dig/dig_item.h"
#include "game/dig/dig_system.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_monster_master_entity.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/gacha/vn_gacha_master_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/loading/vn_loading_image_master_entity.h"
#include "game/entity/loading/vn_loading_tips_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_dungeon_group_master_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/server_answers.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_scenario_schedule_master_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_level_master_entity.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/core/context.h"
#include "server/player/rewards.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using enum VnAPI;
using testing::ElementsAre;
using testing::FieldsAre;

// Brings together what a dig needs: the entities, the server that answers ask() and a dig_system
// that is rebuilt for each dig. A test calls startDig, fills the record with breakBlocks, and
// closes with endDig or a retire.
class ServerAdventureEntity : public ServerAnswers {
protected:
    /// Fills the dig state as the dig scene does, and starts the dig.
    void startDig(int dungeonId, int missionIndex, int victimUid = 0)
    {
        // The deck's unit below is read from the entity, so the answers to these lists must be in
        // first.
        ask(entity<VnDigUnitEntity>(), UnitList);
        ask(entity<VnDigDeckEntity>(), DeckList);
        ask(entity<VnMapEntity>(), MapListAll);
        // Throws away the state of an earlier dig, so one test can hold several. The run entity is
        // handed the new object afterwards, before the start is asked for.
        system.emplace().initialize();
        system->setCurDungeon(dungeonId, missionIndex);
        system->deck.units[0] = entity<VnDigDeckEntity>().getDeck(1).units[0];
        if (victimUid != 0)
            system->rescue.setVictim(victimUid, 0, 1, "");
        run().setDigSystem(*system, entity<VnFllowEntity>());
        ask(run(), DungeonStart);
    }

    void breakBlocks(int kind, int count)
    {
        system->dungeon.accumulateSubMission(SubMissonKind::Block, kind, MissionRecordSub::kRegistered);
        system->dungeon.accumulateSubMission(SubMissonKind::Block, kind, count);
    }

    /// After as long as a steady dig to that depth takes, a second a metre.
    void endDig(int depth)
    {
        // A mission that starts at 30 and is dug to 90 moves the clock by 60 seconds; the lower
        // bound keeps a depth above the start from turning it back. The clock moves before the
        // request goes out.
        game.advanceWallClock(std::max(0, depth - system->getMissionStart()));
        system->dungeon.reachedDepth = depth;
        ask(run(), DungeonEnd);
    }

    void give(const server::masters::Rewards& rewards)
    {
        // Changes the player on the server alone; the entities learn of it from a later answer.
        game.server().edit(keys.uid, [&](server::Context& context) { server::grant(context, rewards); });
    }

    VnDigDungeonEntity& run() { return entity<VnDigDungeonEntity>(); }

    std::optional<dig_system> system;
};

TEST_F(ServerAdventureEntity, TheMasterFiles)
{
    const auto unit = entity<VnDigUnitMasterEntity>().getUnitMasterFromId(1);
    EXPECT_EQ(entity<VnDigSkillEntity>().getSkillMasterFromId(10001).name, "Lamplight Slash");
    EXPECT_EQ(unit.nextMasterId, 2);
    // The entity counts both keys from 1 and the server's table counts from 0, so (2, 2) meets
    // [1][1].
    EXPECT_EQ(entity<VnDigUnitMasterEntity>().getUnitLevelMaster(2, 2)->exp, server::world().unitLevels[1][1]);
    EXPECT_EQ(entity<VnUserLevelMasterEntity>().getUserLevelMasterFromLv(2)->exp, server::world().userLevel(2).exp);
    EXPECT_THAT(entity<VnItemMasterEntity>().getItemMasterFromId(32001)->recommend,
                ElementsAre(FieldsAre(2, 3), FieldsAre(5, 1)));
    EXPECT_EQ(entity<VnTreasureMasterEntity>().getSeriesInfoByPartId(31102),
              entity<VnTreasureMasterEntity>().getSeriesInfoByReward(31100));
    EXPECT_EQ(entity<VnQuestMasterEntity>().getMaster(3)->achieveValues, "2,3,1");
    EXPECT_EQ(entity<VnGachaMasterEntity>().getGachaGroupMasterFromGroupId(4)->items, "15001,5");
    EXPECT_EQ(entity<VnMonsterMasterEntity>().getMonsterMasterWithId(130).name, "The Snuffer");
    EXPECT_EQ(entity<VnDungeonGroupMasterEntity>().getDungeonGroupMasterWithId(2)->name, "Dripstone Grotto");
    EXPECT_TRUE(entity<VnMissionMasterEntity>().isExistNextMission(5, 2));
    EXPECT_FALSE(entity<VnMissionMasterEntity>().isExistNextMission(8, 2));
    EXPECT_TRUE(entity<VnScenarioScheduleMasterEntity>().getScenarioScheduleMasterWithConditionNu(31000)->force);
    EXPECT_EQ(entity<VnEventScheduleMasterEntity>().getMasterList().size(), 3u);
    EXPECT_TRUE(entity<VnLoadingTipsMasterEntity>().getLoadingTipsMasterRandom());
    EXPECT_TRUE(entity<VnLoadingImageMasterEntity>().getLoadingImageMasterRandom());
}

TEST_F(ServerAdventureEntity, ADigFromTheMapAndBack)
{
    auto& map = entity<VnMapEntity>();
    map.nowDungeonId = 5;
    ask(map, MapMaps, MapList, MapMissions);
    EXPECT_EQ(map.getEventMapId(), 3);
    EXPECT_FALSE(map.isExistNextMap());
    EXPECT_EQ(map.getLatestDungeonID(), 5);
    EXPECT_EQ(map.getNewRootList().back().fromMasterId, 4);
    EXPECT_EQ(map.dungeonTreasures.missions.at(0).master.name, "Lights Out");
    EXPECT_TRUE(map.dungeonTreasures.missions.at(0).playable);
    map.markDungeonsShown();

    // The dig holds two chests, and only the last piece of the lithograph and two artifacts are left for them.
    for (const int piece : {31001, 31002, 31003, 32001, 32002})
        give({{server::RewardType::Item, piece, 1}});
    startDig(5, 1);
    EXPECT_EQ(system->getMissionGoal(), 90);
    EXPECT_EQ(system->getCurDungeonMaster()->segments.size(), server::world().shafts.find(5)->segments.size());
    EXPECT_EQ(system->missionRewards.at(0).rewards.size(), 2u);
    EXPECT_NE(system->getCriticalRewards(), 0);

    // The digest must hold both with no blocks broken and with some.
    system->continueType = system->continuePrices.at(0).continueType;
    ask(run(), DungeonContinue);
    EXPECT_TRUE(system->continueOk);
    breakBlocks(1, 120);
    breakBlocks(17, 2);
    breakBlocks(19, 1);
    system->item->getItem(10003, 5, 1);
    system->item->getItem(70011, 2, 1);
    // Meets the sub mission with whatever target the server set, which earns the one sub mission
    // reward checked below.
    system->dungeon.accumulateSubMission(SubMissonKind::Monster, system->subMissionValue, system->subMissionTarget);
    endDig(90);
    EXPECT_EQ(system->getCoin().num, 200);
    // The dig state holds the new total while the user entity still holds the old one, as it has
    // not asked again.
    EXPECT_EQ(system->getExp(), user.getExp() + 400);
    EXPECT_EQ(system->subMissionRewards.size(), 1u);
    EXPECT_EQ(system->result.newTreasures.size(), 2u);
    EXPECT_EQ(system->result.newJewels.size(), 2u);
    EXPECT_EQ(system->result.newUnits.at(0).rarity, 40002);
    EXPECT_TRUE(entity<VnFllowEntity>().isNewGetLithographMainParts());

    ask(map, MapList);
    EXPECT_EQ(map.getClearDungeonList().at(0).id, 5);
    auto& book = entity<VnCollectionEntity>();
    // The answer is filed under the category or type set at the time, so each is set before its
    // request.
    book.category = VnCollectionEntity::COLLECTION_TYPE::Monster;
    ask(book, CollectionList);
    EXPECT_EQ(book.monsters.now, 1);

    auto& treasures = entity<VnTreasureEntity>();
    treasures.type = TreasureType::Lithograph;
    ask(treasures, TreasureList);
    EXPECT_TRUE(treasures.getTreasureInfoFromId(TreasureType::Lithograph, 11)->unread);
    auto& scenario = entity<VnScenarioEntity>();
    scenario.scenarioMasterId = 101;
    scenario.selectionsToMark = &entity<VnFllowEntity>();
    ask(scenario, ScenarioRead, ScenarioCheck);
    EXPECT_EQ(scenario.selectionsToMark, nullptr) << "the rewards were read";

    startDig(5, 2);
    ask(run(), DungeonRetire);
}

TEST_F(ServerAdventureEntity, TheRouteThatADigOpensIsNewUntilTheSnapshotIsSaved)
{
    // Puts the player right before the last step: all is cleared through mission 2 of dungeon 2,
    // so finishing mission 3 opens dungeon 3 and the route to it.
    game.server().edit(keys.uid, [](server::Context& context) {
        context.state<server::Progress>() = {};
        server::clearThrough(context, {2, 2});
    });
    auto& map = entity<VnMapEntity>();
    ask(map, MapMaps, MapList);
    // What was open already is marked as shown, so the lists below hold only what the dig adds.
    map.markRoutesShown();
    map.markDungeonsShown();

    startDig(2, 3);
    breakBlocks(1, 40);
    endDig(system->getMissionGoal());
    // Asked twice, because a second answer that brings nothing new must not wipe what the first
    // one marked as new.
    ask(map, MapList, MapList);
    for (const VnMapEntity& copy : {map, loadedEntity<VnMapEntity>()}) {
        EXPECT_THAT(copy.getNewRootList(), ElementsAre(testing::Field(&VnMapEntity::Route::toMasterId, 3)));
        EXPECT_EQ(copy.getNewDungeonList().at(0).id, 3);
    }

    // Marking writes the snapshot as well: a copy loaded right after has no new route left.
    map.markRoutesShown();
    EXPECT_TRUE(loadedEntity<VnMapEntity>().getNewRootList().empty());
}

TEST_F(ServerAdventureEntity, TheDigestHoldsForMissionsThatSortOtherwiseAsText)
{
    startDig(10, 1);
    // As text 10 comes before 2 and 9, so a digest over the block list depends on both sides
    // ordering the missions alike. storeBlockList files each count under the index set just
    // before.
    for (const int index : {2, 9, 10}) {
        system->missionIndex = index;
        breakBlocks(1, index);
        breakBlocks(12, 1);
        system->storeBlockList();
    }
    // Makes sure mission 10 is in the list at all; without it the request would prove nothing
    // about the order.
    ASSERT_TRUE((*run().fetchRequestBody(DungeonRetire))["blocks"]["10"].ifArray());
    ask(run(), DungeonRetire);
}

TEST_F(ServerAdventureEntity, AnEventDigWithItsPrizesQuestsAndRanking)
{
    startDig(10, 1);
    breakBlocks(1, 50);
    // The 50 blocks are filed under mission 1 before the index moves on to 2.
    system->storeBlockList();
    system->missionIndex = 2;
    breakBlocks(2, 20);
    endDig(160);
    EXPECT_EQ(system->result.eventItems.at(0).num, 30);
    auto& items = entity<VnItemEntity>();
    ask(items, ItemTrade);
    EXPECT_EQ(items.getTradeLogByItemMid(50001)->logs.at(0).requiredNum, 30);

    auto& quests = entity<VnQuestEntity>();
    ask(quests, QuestList);
    EXPECT_EQ(quests.getQuestFromId(8)->now, 20);
    EXPECT_EQ(quests.getQuestFromId(101)->status, VnQuestEntity::Status::Achieved);
    quests.readQuestId = 8;
    quests.completeQuestId = 101;
    // The list is asked for last, so it shows both changes: the read quest loses its mark and the
    // completed one is gone, which the lookup answers with null.
    ask(quests, QuestRead, QuestComplete, QuestList);
    EXPECT_FALSE(quests.getQuestFromId(8)->unread);
    EXPECT_EQ(quests.getQuestFromId(101), nullptr);

    // A full set of parts is what the trade is paid with; the trade goes out before the list so
    // that the list counts it.
    for (const int part : server::world().series.find(1)->parts)
        give({{server::RewardType::Item, part, 1}});
    auto& treasures = entity<VnTreasureEntity>();
    treasures.type = TreasureType::Article;
    treasures.tradeSeriesId = 1;
    ask(treasures, TreasureTrade, TreasureList);
    EXPECT_EQ(treasures.getTreasureInfoFromId(TreasureType::Article, 1)->tradedNum, 1);

    auto& ranking = entity<VnRankingEntity>();
    // The ranking has to be over before its result is asked for. Confirming that result leads on
    // to a running one.
    game.server().endRanking();
    ask(ranking, RankingResult);
    EXPECT_EQ(ranking.getOrderData(ranking.myPosition)->score, "160");
    EXPECT_GT(ranking.myRank, 0);
    ask(ranking, RankingDoneResult, RankingList);
    EXPECT_EQ(ranking.status, VnRankingEntity::Status::Running);
    // Both ends belong to the event, so a start of 100 and an end of 199 last 100, and none of it
    // has passed yet.
    EXPECT_EQ(ranking.event.end - ranking.event.start + 1, ranking.restTime);
}

TEST_F(ServerAdventureEntity, RescuingAndBeingRescued)
{
    auto& map = entity<VnMapEntity>();
    auto& victims = entity<VnVictimEntity>();
    ask(map, MapRescue);
    victims.dmId = map.rescueDungeonIds.at(0);
    EXPECT_TRUE(map.isRescueDungeon(victims.dmId));
    ask(victims, VictimList);
    const auto victim = victims.victims.at(0);
    startDig(victim.dmId, victim.missionIndex, victim.uid);
    system->rescue.rescue(0);
    // Digging exactly to the victim's depth is enough for the rescue to count.
    endDig(victim.depth);
    EXPECT_TRUE(system->result.rescueSucceeded);
    EXPECT_EQ(system->result.rescuedVictims.at(0).username, victim.username);
    // Read before the refresh, so the difference to the new total is what the rescue paid.
    const int souls = user.getLegacySoul();
    ask(user, UserData);
    EXPECT_GT(system->result.legacySouls, 0);
    EXPECT_EQ(user.getLegacySoul(), souls + system->result.legacySouls);

    startDig(4, 2);
    system->setDigDepth(99.5F);
    // A value that the first answer has to overwrite with 0.
    system->rescueRequestWait = 1;
    victims.setDigSystem(&*system);
    ask(victims, VictimAdd, VictimCheck);
    EXPECT_EQ(system->rescueRequestWait, 0);
    EXPECT_EQ(victims.status.status, VnVictimEntity::RequestState::Waiting);
    ask(victims, VictimAdd);
    EXPECT_EQ(system->rescueRequestWait, server::kRescueCooldown) << "a second call is refused";

    // Time alone does not reach the entity: the rescue shows after the next check.
    game.server().setTime(game.server().now() + server::kSimulatedRescueDelay);
    ask(victims, VictimCheck, VictimLogs);
    EXPECT_EQ(victims.status.status, VnVictimEntity::RequestState::Rescued);
    // The 99.5 set above arrives as a whole number, with the fraction dropped.
    EXPECT_EQ(victims.status.depth, 99);
    EXPECT_EQ(victims.rescueLogs.at(0).deckInfo.size(), 4u);
}

} // namespace
} // namespace velorn

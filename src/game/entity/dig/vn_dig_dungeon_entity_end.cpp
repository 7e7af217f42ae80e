/*
 * Builds the requests that end, retire or continue a dig from its tallies, and writes the end and
 * continue answers back into the dig state. Each body takes the block tallies first and sends them
 * beside a digest that ties them to the dungeon from the start answer, so dungeonStart must have
 * set dungeonDigest_ before. The end answer turns into coins, experience, level and a Result, and
 * the finds are then saved through selections_.
 */
#include "game/app/vn_game_manager.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/item/reward_fields.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/user/vn_user_entity.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Value;
using Coin = dig_system::GET_COIN;
using Resource = dig_system::COIN_RESOURCES;
using Result = dig_system::Result;
using Soul = dig_system::GET_SOUL;
using Victim = dig_system::Victim;

/// Treasures are listed one by one, and no player can hold more of one than this.
constexpr int kMaxTreasureCopies = 999;

constexpr auto kResourceList = listOf(fields(field("id", &Resource::id), field("num", &Resource::num),
                                             field("rate", &Resource::rate), field("price", &Resource::price)));
constexpr auto kCoinFields = fields(field("num", &Coin::num), field("resources", &Coin::resources, kResourceList));

constexpr auto kVictimList = listOf(fields(field("uid", &Victim::uid), field("username", &Victim::username),
                                           field("depth", &Victim::depth), field("primary", &Victim::primary)));

// The nested "rewards" object is read into the same Result, not into a record of its own. Without
// a "rescue" object these members keep what a fresh Result holds.
constexpr auto kRescueFields =
    fields(field("succeed", &Result::rescueSucceeded), field("victims", &Result::rescuedVictims, kVictimList),
           group("rewards", fields(field("legacy_soul", &Result::legacySouls))));

constexpr auto kResultFields = fields(
    group("rescue", kRescueFields),
    field("new_units", &Result::newUnits, listOf(fields(field("id", &Soul::id), field("rarity", &Soul::rarity)))));

constexpr auto kContinueFields =
    fields(field("success", &dig_system::continueOk), field("hitpoint", &dig_system::continueLife),
           field("energy", &dig_system::continueEnergy));

int toInt(const Value& value)
{
    return VnEntity::toIntFromObject(value);
}

Value amountOf(int id, int num)
{
    return Dictionary{{"id", id}, {"num", num}};
}

Array positiveAmounts(const SubMissionCounts& counts)
{
    Array amounts;
    for (const auto& [key, count] : counts) {
        if (count > 0)
            amounts.push_back(amountOf(key.id, count));
    }
    return amounts;
}

// Must run before missionMaps is read, as storeBlockList brings the maps up to date. Slots 1 to
// missionIndex are reported, so an index of 3 looks at 1, 2 and 3, and slot 0 is left out. A
// mission with an empty map gets no key, while one whose counts are all 0 gets an empty list.
Dictionary blockTallies(dig_system& system)
{
    system.storeBlockList();
    Dictionary blocks;
    for (int index = 1; index <= system.missionIndex && index < kMissionSlots; ++index) {
        if (!system.missionMaps[index].empty())
            blocks.set(std::to_string(index), positiveAmounts(system.missionMaps[index]));
    }
    return blocks;
}

Array rescuedUids(const dig_rescue& rescue)
{
    Array uids;
    for (const int uid : rescue.getVictimRescuedIDs()) {
        // Negative ids stand for no reportable victim and are left out.
        if (uid >= 0)
            uids.emplace_back(uid);
    }
    return uids;
}

Array skillUses(const dig_skill& skill)
{
    Array uses;
    for (const dig_skill::ActiveState& state : skill.activeStates) {
        // The skill id itself is the key: skill 12 used 3 times becomes {"12": 3}. Unused skills
        // are left out.
        if (state.useCount > 0)
            uses.emplace_back(Dictionary{{std::to_string(state.skillId), state.useCount}});
    }
    return uses;
}

void appendRewards(std::vector<Reward>& rewards, const Value& array)
{
    // A list form clears its target before reading, so reading straight into `rewards` would lose
    // what earlier calls appended.
    std::vector<Reward> read;
    listOf(kRewardFields).read(read, array);
    rewards.insert(rewards.end(), read.begin(), read.end());
}

/// For the lists that give only an "id" and a "num".
std::vector<Reward> rewardsOfType(REWARD_TYPE type, const Value& array)
{
    std::vector<Reward> rewards;
    appendRewards(rewards, array);
    // Set after the read, so that it replaces whatever type the field list has put there.
    for (Reward& reward : rewards)
        reward.type = type;
    return rewards;
}

Result readResult(const Dictionary& body)
{
    Result result{.newJewels = rewardsOfType(REWARD_TYPE::Item, body["new_jewels"]),
                  .newMaterias = rewardsOfType(REWARD_TYPE::Item, body["new_materias"]),
                  .eventItems = rewardsOfType(REWARD_TYPE::Item, body["eventitems"])};
    kResultFields.read(result, body);

    // These are items, but the result screen knows them by the number of the gacha type.
    for (const char* key : {"rare_classup_materials", "classup_materials"}) {
        for (const Reward& material : rewardsOfType(REWARD_TYPE::Gacha, body["rescue"]["rewards"][key]))
            result.rescueRewards.push_back(material);
    }
    // A count becomes that many single entries: a treasure with num 3 is added three times with 1
    // each. The clamp turns a negative count into none, which matters because insert takes an
    // unsigned number of copies.
    for (const Reward& treasure : rewardsOfType(REWARD_TYPE::Item, body["new_treasures"])) {
        result.newTreasures.insert(result.newTreasures.end(), std::clamp(treasure.num, 0, kMaxTreasureCopies),
                                   {treasure.id, treasure.type, 1});
    }
    // One array for each mission, joined into a single list in the order received.
    for (const Value& ofOneMission : body["completed_rewards"].array())
        appendRewards(result.completedRewards, ofOneMission);
    return result;
}

void readLevelUp(dig_system& system, const Value& levelUp)
{
    // Without a level-up the level comes from the user entity, and stamina, friend cost and deck
    // cost stay as they are.
    if (!levelUp.ifDictionary()) {
        system.setLv(VnGameManager::getInstance().getUserEntity().getLevel());
        return;
    }
    system.setLv(toInt(levelUp["lv"]));
    system.setStamina(toInt(levelUp["max_stamina"]));
    system.setFriendCost(toInt(levelUp["max_friend_slot"]));
    system.setDeckCost(toInt(levelUp["max_deck_cost"]));
}

} // namespace

Dictionary VnDigDungeonEntity::endBody() const
{
    dig_system& system = *system_;
    // Taken once and used for both "blocks" and "hash", so the digest covers exactly the tallies
    // that are sent.
    const Dictionary blocks = blockTallies(system);
    const bool withFriend = loadedEntity<VnFriendEntity>().getPartnerFromUid(system.partnerUid).isFriend;
    return {
        {"dm_id", system.dungeonId},
        {"depth", system.dungeon.reachedDepth},
        {"dig_depth", clampToInt(std::int64_t{system.dungeon.reachedDepth} - system.speedBase)},
        {"energy", system.skill->energyGained},
        {"with_friend", withFriend ? 1 : 0},
        {"jewels", jewelsByMission()},
        {"materias", collectedMaterias()},
        {"v_ids", rescuedUids(system.rescue)},
        {"skill_count", skillUses(*system.skill)},
        {"monsters", positiveAmounts(system.dungeon.subMissionRecord.getCountMissionKindList(SubMissonKind::Monster))},
        {"resources", collectedResources()},
        {"blocks", blocks},
        {"mission_index", system.missionNo},
        {"sub_mission_value", system.getCountMissionKind(system.subMissionKind, system.subMissionValue)},
        {"energy_count", system.skill->energyGained},
        {"critical_count", system.criticalCount},
        {"hash", resultDigest(blocks)},
    };
}

Dictionary VnDigDungeonEntity::retireBody() const
{
    const Dictionary blocks = blockTallies(*system_);
    return {{"dm_id", system_->dungeonId},
            {"mission_index", system_->missionNo},
            {"blocks", blocks},
            {"hash", resultDigest(blocks)}};
}

Dictionary VnDigDungeonEntity::continueBody() const
{
    // The type is added after the hash has been made, so the digest does not cover it.
    Dictionary body = retireBody();
    body.set("continue_type", system_->continueType);
    return body;
}

Dictionary VnDigDungeonEntity::jewelsByMission() const
{
    Dictionary jewels;
    // Each mission gets its key even when no jewel was found in it, unlike the block tallies,
    // which leave out empty missions.
    for (int mission = 1; mission <= std::ssize(system_->dungeon.missions); ++mission) {
        Array found;
        for (const tagDigItem& item : system_->item->items()) {
            // isMissionIndex has to come first, as it guards the subscript into perMission.
            if (isMissionIndex(mission) && item.perMission[mission] > 0 && isItemOfType(item.id, ItemType::Jewel))
                found.push_back(amountOf(item.id, item.perMission[mission]));
        }
        jewels.set(std::to_string(mission), std::move(found));
    }
    return jewels;
}

Array VnDigDungeonEntity::collectedMaterias() const
{
    Array materias;
    for (const tagDigItem& item : system_->item->items()) {
        // Uses the item's own count instead of the counts per mission, and does not filter out a
        // count of 0.
        if (isItemOfType(item.id, ItemType::Materia))
            materias.push_back(amountOf(item.id, item.count));
    }
    return materias;
}

Array VnDigDungeonEntity::collectedResources() const
{
    // Works on a copy, so erasing the other item types leaves the dig's record whole.
    SubMissionCounts items = system_->dungeon.subMissionRecord.getCountMissionKindList(SubMissonKind::Item);
    std::erase_if(items, [this](const auto& entry) { return !isItemOfType(entry.first.id, ItemType::Resource); });
    return positiveAmounts(items);
}

std::string VnDigDungeonEntity::resultDigest(const Dictionary& blocks) const
{
    // Wraps the digest of the start answer together with the blocks and hashes the pair, so a
    // change in either gives another result.
    return digest(Dictionary{{"hash", dungeonDigest_}, {"blocks", blocks}});
}

void VnDigDungeonEntity::dungeonEnd(const Dictionary& body)
{
    dig_system& system = *system_;
    const Value& reachedDepths = body["reached_depth"];
    system.setGachaPt(toInt(body["friend_bonus"]));
    // When no coin object came, setCoin is not called.
    if (body["coin"].ifDictionary()) {
        Coin coin;
        kCoinFields.read(coin, body["coin"]);
        system.setCoin(std::move(coin));
    }
    listOf(kRewardFields).read(system.subMissionRewards, body["sub_mission_rewards"]);
    // The array holds the depth before and after this dig: [30, 55] sets reachedDepthBefore to 30
    // and reachedDepth to 55. Both have to be set before the goal is compared below.
    system.dungeon.reachedDepthBefore = toInt(reachedDepths.at(0));
    system.dungeon.reachedDepth = toInt(reachedDepths.at(1));
    // Reaching the goal exactly counts. The marks are set here, ahead of the save in
    // rememberFinds, so that they are part of it.
    if (system.dungeon.reachedDepth >= system.dungeon.getGoalDepth()) {
        selections_->setNeedUpdate(NeedUpdateKind::UnitList);
        selections_->setNeedUpdate(NeedUpdateKind::MonsterCollection);
    }
    system.setExp(toInt(body["exp"]));
    readLevelUp(system, body["levelup"]);
    system.result = readResult(body);
    // Has to follow the assignment of system.result, whose newUnits it looks at.
    rememberFinds(body);
}

void VnDigDungeonEntity::rememberFinds(const Dictionary& body)
{
    if (body["treasureseries"].ifDictionary())
        selections_->copyToTreasureSeries(body["treasureseries"]);
    // Passed on whatever its kind, while the treasure series above is copied just when it is an
    // object.
    selections_->copyToUnlimited(body["unlimited"]);
    selections_->copyToNewUnit(system_->result.newUnits.empty() ? "false" : "true");
    // Comes last, so that one save takes in the copies above and the marks from dungeonEnd.
    selections_->save();
}

void VnDigDungeonEntity::dungeonContinue(const Value& body)
{
    // An answer without a body must not pass for the success of an earlier continue.
    system_->continueOk = false;
    // A body that is not an object changes nothing here, so the life and energy of an earlier
    // continue remain and continueOk has to be checked before they are used.
    kContinueFields.read(*system_, body);
}

} // namespace velorn

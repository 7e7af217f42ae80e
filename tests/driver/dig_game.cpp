/*
 * Readies an account for a chosen dig, brings the game into the dig scene, and reads or rearranges
 * the running stage. The order matters: prepare() changes the account on the server and then the
 * game's own lists and selections, load() changes the scene and waits for the play layer, and
 * passBriefing() taps until play begins. The dig's state is reached through the current scene's
 * model, so it can be read only while that scene is there.
 */
#include "driver/dig_game.h"

#include "engine/gui/widget.h"
#include "game/dig/dig_block.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_gameover.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/ui/changer/vn_layer_changer.h"
#include "server/adventure/progress.h"
#include "server/adventure/quests.h"
#include "server/core/context.h"
#include "server/player/rewards.h"
#include "server/player/units.h"
#include "server/world.h"

#include <algorithm>

namespace test {

using namespace velorn;

namespace {

/// High enough for any party's cost.
constexpr int kRank = 50;

void openMission(server::Context& context, const DigPlan& plan)
{
    const auto* dungeon = context.world().dungeons.find(plan.dungeon);
    ASSERT_TRUE(dungeon && dungeon->mission(plan.mission)) << "no such mission";
    server::clearThrough(context, dungeon->mission(plan.mission)->after);
    if (plan.mission > 1)
        server::clearThrough(context, {plan.dungeon, plan.mission - 1});
    for (const int vehicle : dungeon->vehicles)
        server::grant(context, {server::RewardType::Item, vehicle, 1});
    // Conditions are met without playing for them: items are granted in the number asked for, and
    // quests are marked as completed. Other types of condition are left as they are.
    for (const auto& condition : dungeon->mission(plan.mission)->conditions) {
        if (condition.type == common::masters::ConditionType::Item)
            server::grant(context, {server::RewardType::Item, condition.id, condition.num});
        else if (condition.type == common::masters::ConditionType::Quest)
            context.state<server::QuestLog>().quests[condition.id].status = server::QuestStatus::Completed;
    }
    server::grant(context, {server::RewardType::Experience, 0, context.world().userLevel(kRank).exp});
    server::grant(context, {server::RewardType::Stamina, 0, dungeon->mission(plan.mission)->stamina});
}

} // namespace

void DigGame::prepare(const DigPlan& plan)
{
    std::vector<std::string> unitIds;
    edit([&](server::Context& context) {
        openMission(context, plan);
        for (std::size_t slot = 0; slot < plan.party.size(); ++slot) {
            const int masterId = plan.party[slot];
            // With level 1 and levels {20}, slot 0 asks for 20 and the other slots for 1. The
            // unit's own maximum then caps the result.
            const int wanted = slot < plan.levels.size() ? plan.levels[slot] : plan.level;
            const int level = std::min(wanted, context.world().units.find(masterId)->maxLevel);
            unitIds.push_back(server::addUnit(context, masterId, level).id);
        }
        // The first deck is the one that selectDeckIndex = 0 picks below. Units beyond the deck's
        // size join the account but not this deck.
        server::Player::Deck& deck = context.player().decks.front();
        deck = {};
        std::copy_n(unitIds.begin(), std::min(unitIds.size(), deck.size()), deck.begin());
    });
    request(VnAPI::MapListAll, VnEntityId::Map);
    // Outside the home base the edit has fetched them; inside, the game would play the deck it last heard of.
    if (scenes().isNowBaseController()) {
        request(VnAPI::UnitList, VnEntityId::DigUnit);
        request(VnAPI::DeckList, VnEntityId::DigDeck);
    }

    // Has to follow the fetching of the unit list, since the last unit is looked up there by the
    // id that the server gave it. A smaller party skips this.
    if (std::ssize(unitIds) == kPartySize) {
        auto& decks = entity<VnDigDeckEntity>();
        decks.changeDeckUnit(1, kPartySize, entity<VnDigUnitEntity>().getUnitWithId(VnID(unitIds.back())));
        decks.save();
    }
    selections().selectDeckIndex = 0;
    selections().selectDungeon = plan.dungeon;
    selections().selectMissionIndex = plan.mission;
    entity<VnVictimEntity>().dmId = plan.dungeon;
    if (plan.victimUid > 0)
        request(VnAPI::VictimList, VnEntityId::Victim);
    selections().initStartingDungeonParam(plan.victimUid, plan.victimDepth, plan.restart);
}

void DigGame::load()
{
    goTo<VnDigSceneController>();
    // Both halves are needed, as the layer can exist while the changer still covers it.
    ASSERT_TRUE(waitUntil([this] { return findLayer() && !shown<VnLayerChanger>(); }, 10))
        << "the dig did not start; shown: " << testing::PrintToString(shownTexts()) << (findLayer() ? ", layer" : "")
        << (shown<VnLayerChanger>() ? ", changer" : "");
}

void DigGame::start(const DigPlan& plan)
{
    prepare(plan);
    // Stops here when the dig did not load, since passBriefing() would go on to use a null layer.
    ASSERT_NO_FATAL_FAILURE(load());
    passBriefing();
}

void DigGame::passBriefing()
{
    // The condition acts as well as asks: while play is not on, each check passes one
    // interruption.
    ASSERT_TRUE(waitUntil([this] {
        if (!layer().isPlaying())
            passInterruption();
        return layer().isPlaying();
    }));
}

void DigGame::passInterruption()
{
    for (const std::string_view name :
         {"okButton", "Button_GameStart", "restartButton", "continueButton", "returnButton"}) {
        const engine::gui::Widget* button = widgetInSight(name);
        // A button that is still fading in is pressed too; a disabled or fully transparent one is
        // passed over for the next name.
        if (button && button->isTouchEnabled() && button->shownColor().a > 0) {
            tap(*button);
            return;
        }
    }
    // Balloons and the goal's presentation go on with a tap anywhere.
    constexpr engine::Point kAnywhere{360, 640};
    if (isGameOver())
        step();
    else
        tap(kAnywhere);
}

VnDigSceneLayer_main* DigGame::findLayer()
{
    // The pointer cast gives null in any other scene, where the reference cast in system() throws
    // std::bad_cast.
    const auto* model = dynamic_cast<VnDigSceneModel*>(&BareGame::model());
    return model ? model->getDigSystem()->mainLayer : nullptr;
}

dig_system& DigGame::system()
{
    return *dynamic_cast<VnDigSceneModel&>(BareGame::model()).getDigSystem();
}

bool DigGame::isGameOver() const
{
    return shown<VnDigSceneLayer_gameover>() != nullptr;
}

int DigGame::balloon() const
{
    // The panel is looked for first, so that the layer is dereferenced only while a balloon is
    // shown.
    return shownWidgets("tutorialPanel").empty() ? 0 : shown<VnTutorialLayer>()->script();
}

engine::Point DigGame::pointOf(Cell cell)
{
    // Holds for the present depth only: once the camera has moved, the cell has to be located
    // again.
    return fieldPoint(cell.point() + engine::kCentreAnchor, system().getDepth());
}

void DigGame::paint(int top, const std::vector<std::string>& rows, const std::map<char, int>& kinds)
{
    // Each row needs at least kGridColumns characters, and each sign but ' ' and '#' an entry in
    // `kinds`, or at() throws. With `top` 20 and three rows, the cells of rows 20 to 22 are
    // visited.
    const auto forEachCell = [&](auto visit) {
        for (int y = top; y < top + std::ssize(rows); ++y) {
            for (int x = 0; x < kGridColumns; ++x) {
                const char sign = rows[y - top].at(x);
                visit(x, y, sign == ' ' ? block_kind::kEmpty : sign == '#' ? block_kind::kFiller : kinds.at(sign));
            }
        }
    };
    const auto isEnemy = [](int kind) { return dig_block::getType(kind) == block_type::kEnemy; };
    forEachCell([](int x, int y, int) { stage().deleteBlock(x, y); });
    forEachCell([&](int x, int y, int kind) {
        stage().setBlock(x, y, kind == block_kind::kEmpty || isEnemy(kind) ? 0 : dig_block::get(kind));
        stage().setBlockState(x, y, dig_stage::kOpen);
    });
    // Enemies need a pass of their own: mainColumn() may name a column other than x, and the pass
    // above could still overwrite a block placed there.
    forEachCell([&](int x, int y, int kind) {
        if (!isEnemy(kind))
            return;
        EXPECT_TRUE(system().enemies->set(kind, x, y, dig_block::getLevel(kind))) << "no room for enemy " << kind;
        // Fliers and reapers are known to the enemy manager alone; the other enemies also get a
        // block in their main column.
        const int param = dig_block::getParam(kind);
        if (param != block_param::kFlier && param != block_param::kReaper)
            stage().setBlock(system().enemies->mainColumn(kind, x), y, dig_block::get(kind));
    });
}

} // namespace test

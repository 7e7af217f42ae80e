/*
 * Briefs the player before digging starts, then hands over to the main layer's Ready-Go. onEnter
 * picks the panel that suits the dungeon and fills it while hidden. openGameStart then shows a
 * notice first for endless and event dungeons, and goes straight to the mission panel for the
 * rest. Every path ends in cbEndCloseAction, either after the panel's closing animation or at once
 * when there is no mission to show.
 */
#include "game/scene/dig/vn_dig_scene_layer_gamestart.h"

#include "engine/gui/button.h"
#include "engine/gui/layout_reader.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_system.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/dig/bonus_mission.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr std::string_view kEndlessLayout = "dig_layout/dig_infinity_mission.qvs";
constexpr std::string_view kRescueLayout = "dig_layout/dig_rescue_mission.qvs";
constexpr std::string_view kBonusLayout = "dig_layout/dig_sub_mission.qvs";
constexpr float kAboveCentre = 200;
constexpr int kRewardLines = 2;

Widget* optional(const Widget* panel, std::string_view name)
{
    return panel ? gui::findOptional<Widget>(panel, name) : nullptr;
}

} // namespace

void VnDigSceneLayer_gamestart::onEnter()
{
    setupSystem(kOverlayPriority);
    // The chosen name is kept because the player needs the same layout for "open" and "close". The
    // view points at constants, so it stays valid.
    if (system_->dungeonKind == DungeonType::Endless)
        file_ = kEndlessLayout;
    else
        file_ = system_->rescue.rescueMode ? kRescueLayout : kBonusLayout;

    panel_ = hideWidget(VnSnapTool::snap(uiLayer_->addLayout(file_), VnSnapTool::PLACE::Centre), {});
    // The shift comes after the snap, which sets the position that it starts from.
    if (panel_)
        panel_->setY(panel_->position().y + kAboveCentre);
    onRelease(panel_, "Button_GameStart", [this] { cbStartGame(); });
    showBonusMission();
    if (Widget* distance = optional(panel_, "Label_RescueMissionDetail")) {
        // Needs at least one victim in the list. The dug depth is cut to whole metres first: a
        // victim at 120 and a depth of 35.7 give 85.
        const int metres = system_->rescue.victims.front().depth - static_cast<int>(system_->getDigDepth());
        setText(distance, {}, message("GAME_PARAM_INT_C", metres));
    }
    model<VnDigSceneModel>()->updateStamina();
}

/// Each kind of mission has its own panel, which holds only some of these widgets.
void VnDigSceneLayer_gamestart::showBonusMission()
{
    const BonusMission mission = BonusMission::of(*this);
    setText(optional(panel_, "Label_SubMissionDetail"), {}, mission.line1);
    setText(optional(panel_, "Label_SubMissionDetail2"), {}, mission.line2);
    if (Widget* holder = optional(panel_, "Panel_Icon"))
        holder->addChild(createMissionIcon(*holder));
    for (int line = 0; line < kRewardLines; ++line) {
        showRewardLine(optional(panel_, formatText("Label_RewardDetail%d", line + 1)), "Label_RewardImage",
                       system_->subMissionRewards, line);
    }
}

engine::Node* VnDigSceneLayer_gamestart::createMissionIcon(const Widget& holder) const
{
    const int id = system_->subMissionValue;
    switch (system_->subMissionKind) {
    case SubMissonKind::Item: return VnWidgetFactory::createDungeonItemIcon(id, &holder);
    case SubMissonKind::Monster: return VnWidgetFactory::createMonsterIcon(id, &holder);
    // A block's sprite is wrapped in a node that sits at the holder's centre. If there is no
    // sprite, the empty node is still returned, so the caller has something to add.
    case SubMissonKind::Block: {
        auto* container = engine::make<engine::Node>();
        container->setPosition(holder.size().centre());
        if (engine::Sprite* block = system_->getBlockSprite(id))
            container->addChild(block);
        return container;
    }
    default: return engine::make<engine::Node>();
    }
}

void VnDigSceneLayer_gamestart::openGameStart()
{
    setVisible(true);
    player_.stop();
    if (system_->dungeonKind == DungeonType::Endless)
        openInfinityDialog();
    else if (isEventDungeon(system_->dungeonKind))
        openMissionClearDialog();
    else
        openBonusMissionDialog();
}

void VnDigSceneLayer_gamestart::openNotice(std::string_view file)
{
    Widget* notice = gui::loadLayout(file);
    Widget* top = gui::find(notice, "topPanel");
    Widget* button = gui::find<gui::Button>(top, "okButton");
    // The button is the way on from the notice. Without it the notice is skipped, as the player
    // would otherwise be stuck before the mission.
    if (!button) {
        openBonusMissionDialog();
        return;
    }
    VnSnapTool::deployWithinScreen(top, VnSnapTool::PLACE::Centre);
    top->setY(top->position().y + top->size().height / 2);
    // Both outcomes of the dialog lead to the mission panel, so the briefing goes on however the
    // notice is closed.
    const auto goOn = [this] { openBonusMissionDialog(); };
    getView()->openDialogWithWidget(makeCommand(goOn, goOn), notice, button, nullptr);
}

void VnDigSceneLayer_gamestart::openBonusMissionDialog()
{
    // A target below 1 means no bonus mission, but a rescue is shown even then. With nothing to
    // show, the layer closes without an animation.
    if (!panel_ || (system_->subMissionTarget < 1 && !system_->rescue.rescueMode)) {
        cbEndCloseAction();
        return;
    }
    panel_->setVisible(true);
    player_.play(file_, "open");
}

void VnDigSceneLayer_gamestart::cbStartGame()
{
    // Locked at the first tap, so a second one during the closing animation can't start it again.
    setTouchable(panel_, "Button_GameStart", false);
    player_.play(file_, "close", [this] { cbEndCloseAction(); });
}

// Also reached without the panel having opened, so it must not depend on an animation having
// played.
void VnDigSceneLayer_gamestart::cbEndCloseAction()
{
    setVisible(false);
    mainLayer_->toReadyGo();
    player_.stop();
}

} // namespace velorn

/*
 * Builds the pause menu once and brings its contents up to date whenever it is shown. Showing it
 * stops any running animation, refills missions and finds, and plays "open"; only at that
 * animation's end does ready_ let the two buttons act. Going back plays "close", then hides the
 * menu and lets the main layer resume. Leaving asks first, sends the request through the scene
 * model and changes the scene when the answer reaches updateObserver. Touching a party icon shows
 * a skill balloon, which does not depend on ready_.
 */
#include "game/scene/dig/vn_dig_scene_layer_inventory.h"

#include "engine/action/actions.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/render/color_layer.h"
#include "engine/scene/director.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_device.h"
#include "game/scene/dig/bonus_mission.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

namespace velorn {
namespace {

constexpr std::string_view kLayout = "dig_layout/dig_pause.qvs";
constexpr engine::Color kDim{0, 0, 0, 187};
constexpr int kRewardLines = 2;

/// The top of a balloon, as a share of the screen's height.
constexpr float kBalloonHeight = 0.65f;
constexpr float kBalloonSeconds = 0.05f;
/// How far a balloon may hang over the screen's edge.
constexpr float kBalloonOverhang = 20;

/// A balloon follows the finger; where it would leave the screen, it goes to the other side.
float balloonX(float fingerX, float width)
{
    // `left` and `right` are the outermost centres at which the balloon still fits. On a screen
    // 640 wide, a balloon of 400 has 200 and 440: a finger at 190 gives 190, with 10 over the
    // edge; one at 180 sends it to 440, and one at 460 to 200.
    const float left = width / 2;
    const float right = engine::Director::instance().visibleSize().width - left;
    if (fingerX <= left - kBalloonOverhang)
        return right;
    return fingerX >= right + kBalloonOverhang ? left : fingerX;
}

} // namespace

// If the panel's layout fails to load this ends early, and setVisible then only shows or hides the
// dimmed layer.
void VnDigSceneLayer_inventory::onEnter()
{
    addChild(engine::make<engine::ColorLayer>(kDim));
    setupSystem(kPausePriority);
    panel_ = uiLayer_->addLayout(kLayout);
    VnSnapTool::deployWithinScreen(panel_, VnSnapTool::PLACE::Centre);
    if (!panel_)
        return;
    getView()->getDialogLayer()->addDialogBehind(panel_);
    setUpParty();
    singleBalloon_ = addBalloon("BaseLayout/skillBaloon.qvs");
    doubleBalloon_ = addBalloon("dig_layout/skillBaloon2.qvs");

    const bool endless = system_->dungeonKind == DungeonType::Endless;
    for (const std::string_view name : {"missionTitleImage", "subMissionTitleImage", "missionPanel", "subMissionPanel"})
        showWidget(panel_, name, !endless);
    for (const std::string_view name : {"infinityTitleImage", "infinityPanel"})
        showWidget(panel_, name, endless);

    // During the compulsory tutorial the dig cannot be left: the button is dark and does nothing.
    if (entity<VnTutorialEntity>().isFinishedCompulsionTutorial())
        setTouchable(onRelease(panel_, "RetireButton", [this] { cbRetire(); }), {}, false);
    else
        setUsable(panel_, "RetireButton", false);
    setTouchable(onRelease(panel_, "BackButton", [this] { cbResume(); }), {}, false);
    setUpItemList();
}

// Makes one cell per filled deck slot by cloning a single loaded layout. A slot without a unit is
// skipped but keeps its number: with slots 0 and 2 filled, the cells go to unitIcon01 and
// unitIcon03.
void VnDigSceneLayer_inventory::setUpParty()
{
    const engine::Ref<Widget> model = gui::loadLayout("dig_layout/dig_pause_unitIconCell.qvs");
    const auto deck = entity<VnDigDeckEntity>().getDeck(entity<VnFllowEntity>().selectDeckIndex + 1);
    for (int slot = 0; model && slot < std::ssize(deck.units); ++slot) {
        const VnDigUnitEntity::Unit& unit = deck.units[slot];
        if (unit.unitId.id.empty())
            continue;
        Widget* cell = model->clone();
        cell->addChild(VnWidgetFactory::createUnitIconWithWidget(unit.masterId, cell), -1);
        if (Widget* holder = cell->find("skillIconImage"); holder && unit.skillIds[0] > dig_skill::kFirstActiveId) {
            holder->addChild(
                VnWidgetFactory::createSkillIconImageWithWidget(entity<VnDigSkillEntity>(), unit.skillIds[0], holder));
        }
        // The unit is captured by value, since `deck` is gone by the time the icon is touched.
        onTouch(addTo(panel_, formatText("unitIcon0%d", slot + 1), cell), {},
                [this, unit](Widget* sender, gui::Event event) { cbSkill(unit, *sender, event); });
    }
}

// An anchor at the top middle makes the balloon hang down from its height. It starts hidden and at
// scale 0, so that the first touch lets it grow from nothing. The result may be null, for which
// cbSkill checks.
Widget* VnDigSceneLayer_inventory::addBalloon(std::string_view file)
{
    Widget* balloon = hideWidget(uiLayer_->addLayout(file), {});
    if (balloon) {
        const engine::Size screen = engine::Director::instance().visibleSize();
        balloon->setAnchor({0.5f, 1});
        balloon->setPosition({screen.width / 2, screen.height * kBalloonHeight});
        balloon->setScale(0);
    }
    return balloon;
}

void VnDigSceneLayer_inventory::setUpItemList()
{
    list_ = panel_->find<gui::ListView>("getItemListView");
    if (!list_)
        return;
    slider_ = createListSlider(list_->size().height);
    slider_->setPosition({list_->size().width + slider_->getSizeReverce().width / 2, list_->size().height / 2});
    addTo(panel_, "itemPanel", slider_);
    linkListAndSlider(*list_, *slider_);
}

void VnDigSceneLayer_inventory::setVisible(bool visible)
{
    VnDigHubSceneLayer::setVisible(visible);
    // The back key hides the menu at any moment, also while it is closing.
    player_.stop();
    if (!visible || !panel_)
        return;
    refreshContents();
    // A tap during the opening would start "close" or the dialog over a running animation, so the
    // buttons wait for its end.
    setReady(false);
    player_.play(kLayout, "open", [this] {
        player_.stop();
        setReady(true);
    });
}

void VnDigSceneLayer_inventory::refreshContents()
{
    // The menu may have closed with a balloon still open under a finger.
    hideWidget(singleBalloon_, {});
    hideWidget(doubleBalloon_, {});
    refreshMissions();
    refreshItems();
}

void VnDigSceneLayer_inventory::refreshMissions()
{
    const BonusMission bonus = BonusMission::of(*this);
    if (system_->dungeonKind == DungeonType::Endless) {
        setText(panel_, "infinityLabel", bonus.line1 + bonus.line2);
        setText(panel_, "infinityValueLabel", bonus.counter());
        showWidget(panel_, "infinityStamp", bonus.achieved);
        for (int line = 0; line < kRewardLines; ++line) {
            showRewardLine(panel_->find(formatText("text_sub_houshu_label%02d", line + 1)), "itemImage",
                           system_->subMissionRewards, line);
        }
        return;
    }
    // The depth loses its fraction, and the message's third number is the distance left: at 120.7
    // of 300 it gets 120, 300 and 180.
    const int depth = static_cast<int>(system_->getDigDepth());
    const int goal = system_->getMissionGoal();
    setText(panel_, "missionValueLabel", message("GAME_PARAM_INT_METER_PER_INT_METER", depth, goal, goal - depth));
    setText(panel_, "subMissionDetailLabel", bonus.line1 + bonus.line2);
    setText(panel_, "subMissionValueLabel", bonus.counter());
    showWidget(panel_, "subMissionStamp", bonus.achieved);
}

void VnDigSceneLayer_inventory::refreshItems()
{
    if (!list_)
        return;
    // Without this the finds of the last opening would stay in the list and appear twice.
    list_->removeAllItems();
    dig_item::setItemList(*list_, {}, system_->item->items(), true);
    list_->jumpToTop();
    // The slider works only when the finds overflow the list.
    slider_->setEnabled(list_->innerSize().height > list_->size().height);
    slider_->setPercent(0);
}

void VnDigSceneLayer_inventory::setReady(bool ready)
{
    ready_ = ready;
    setTouchable(panel_, "RetireButton", ready);
    setTouchable(panel_, "BackButton", ready);
}

// ready_ goes false first, so a second tap cannot start "close" again. The dig resumes only when
// the animation ends, with the menu already hidden.
void VnDigSceneLayer_inventory::cbResume()
{
    if (!ready_)
        return;
    setReady(false);
    disableWidget(slider_, {});
    player_.play(kLayout, "close", [this] {
        setVisible(false);
        mainLayer_->doResume();
        player_.stop();
    });
}

// Opens the question with both buttons locked. Staying unlocks them; leaving keeps them locked
// until updateObserver gets the answer to the request and changes the scene.
void VnDigSceneLayer_inventory::cbRetire()
{
    if (!ready_)
        return;
    setReady(false);
    // Staying is the main action, and so has the yes button.
    const auto stay = [this] { setReady(true); };
    const auto retire = [this] { model<VnDigSceneModel>()->retireDungeon(); };
    getView()->openYesNoDialog(message("GAME_MESS_0102"), makeCommand(stay, retire), nullptr,
                               message("TXT_EDIT_BT_CANCAL"), message("GAME_WORD_RETIREMENT"));
}

void VnDigSceneLayer_inventory::updateObserver(engine::Object* subject)
{
    if (answeredApi(subject) != VnAPI::DungeonRetire)
        return;
    ready_ = false;
    changeToNextScene(VnLayerDemo::NEXT_SCENE::Map);
}

// One balloon of each kind serves all units, so its texts are written at each touch's start. A
// lone skill may be in either place: ids 0 and 7 open the single balloon with skill 7, ids 5 and 7
// the double one with both. A unit without skills opens none.
void VnDigSceneLayer_inventory::cbSkill(const VnDigUnitEntity::Unit& unit, const Widget& sender, gui::Event event)
{
    using namespace engine::action;
    const auto [first, second] = unit.skillIds;
    const bool hasBoth = first > 0 && second > 0;
    Widget* balloon = hasBoth ? doubleBalloon_ : singleBalloon_;
    if (!balloon || (first <= 0 && second <= 0))
        return;

    const auto describe = [&](int id, std::string_view nameLabel, std::string_view noteLabel) {
        const VnDigSkillEntity::Skill skill = entity<VnDigSkillEntity>().getSkillMasterFromId(id);
        setText(balloon, nameLabel, skill.name);
        setText(balloon, noteLabel, skill.info);
    };
    engine::Point finger = sender.touchMove();
    if (event == gui::Event::Began) {
        finger = sender.touchStart();
        describe(first > 0 ? first : second, "skillNameLabel", "skillNoteLabel");
        if (hasBoth)
            describe(second, "skillNameLabel02", "skillNoteLabel02");
        // A shrinking left over from the last touch would end in hide() and take the new balloon
        // with it.
        balloon->stopAllActions();
        balloon->setVisible(true);
        balloon->runAction(scaleTo(kBalloonSeconds, 1));
    } else if (event != gui::Event::Moved) {
        finger = sender.touchEnd();
        balloon->stopAllActions();
        balloon->runAction(sequence({scaleTo(kBalloonSeconds, 0), hide()}));
    }
    // The layouts are drawn for the fixed design width.
    balloon->setX(balloonX(finger.x, balloon->size().width * VnDevice::getScreenScaleWidthFit()));
}

} // namespace velorn

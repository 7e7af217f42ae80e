/*
 * Plays the result screen as a queue of panels, flows_, which setupFlowList() fills. changeFlow()
 * closes the front panel, drops it and opens the next, whose start callback runs once it is open;
 * the last entry has no panel and goes on to the scenario check. Touches on the layer or the
 * button panel leave a request to skip. Server answers come in through updateObserver(), while
 * dialogs and balloons keep their next step in a callback, so a step that leads nowhere would
 * leave the screen standing still.
 */
#include "game/scene/dig/vn_dig_scene_layer_clear.h"

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/found_items.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/scene/dig/vn_dig_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr std::string_view kBackLayout = "dig_layout/dig_clear_next.qvs";
constexpr std::string_view kItemLayout = "dig_layout/dig_clear_getitem.qvs";
constexpr std::string_view kFriendLayout = "dig_layout/dig_clear_friend.qvs";
constexpr std::string_view kButtonLayout = "dig_layout/dig_clear_buttons.qvs";

// The values run on from kBackZ, so the order of the names is the order of the layers, with the
// buttons in front.
enum LayoutZ { kBackZ = 999, kRescueZ, kFriendZ, kItemZ, kExpZ, kBalloonZ, kButtonZ };

constexpr int kTouchPriority = -1000;
constexpr float kStartSeconds = 1;

struct ButtonSet {
    std::string_view open;
    std::string_view close;
    std::vector<std::string_view> names;
};

/// By Buttons.
const ButtonSet kButtonSets[] = {
    {"open", "close", {"BTN_NEXT"}},
    {"openGoMap", "closeGoMap", {"BTN_GO_MAP"}},
    {"openFriend", "closeFriend", {"BTN_DO_FRIEND", "BTN_NOT_FRIEND"}},
};

std::string_view rescueLayout(const dig_system& system)
{
    return system.result.rescueSucceeded ? "dig_layout/dig_rescue_ok.qvs" : "dig_layout/dig_rescue_ng.qvs";
}

} // namespace

void VnDigSceneLayer_Clear::onEnter()
{
    system_ = &getView<VnDigSceneView>()->getDigSystem();
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Result);
    const auto* chest = entity<VnItemMasterEntity>().getItemMasterFromType(ItemType::Chest);
    // Without a chest in the master data the id is 0, and the list is still made.
    items_ = setGetItemList(system_->result, chest ? chest->masterId : 0);

    takeTouchesAt(kTouchPriority);
    root_ = VnUILayer::createIn(*this);
    sendRequests();

    addLayout(kBackLayout, kBackZ);
    expPanel_ = addLayout(kExpLayout, kExpZ);
    itemPanel_ = addLayout(kItemLayout, kItemZ);
    friendPanel_ = addLayout(kFriendLayout, kFriendZ);
    if (isRescueDig())
        rescuePanel_ = addLayout(rescueLayout(*system_), kRescueZ);
    buttonPanel_ = addLayout(kButtonLayout, kButtonZ);
    // The button panel stays enabled but takes no touches until update() finds a step that can be
    // skipped. The other panels are disabled until changeFlow() reaches them.
    setTouchable(buttonPanel_, {}, false);
    for (Widget* panel : {expPanel_, itemPanel_, friendPanel_, rescuePanel_})
        disableWidget(panel, {});
    skillBalloon_ = addSkillBalloon(root_, engine::Director::instance().visibleSize().centre());
    if (skillBalloon_)
        skillBalloon_->setZOrder(kBalloonZ);

    onRelease(buttonPanel_, {}, [this] { skipEvent(); });
    for (const std::string_view name : {"BTN_NEXT", "BTN_NOT_FRIEND", "BTN_GO_MAP"})
        disableWidget(onRelease(buttonPanel_, name, [this] { ButtonEvent(); }), {});
    disableWidget(onRelease(buttonPanel_, "BTN_DO_FRIEND", [this] { PermitButtonEvent(); }), {});

    setupFlowList();
}

void VnDigSceneLayer_Clear::sendRequests()
{
    VnDigSceneModel& requests = *model<VnDigSceneModel>();
    if (isRescueDig()) {
        // The uid is stored before the request goes out. front() needs at least one victim, so a
        // rescue dig must have one.
        entity<VnUserEntity>().setOtherUDID(system_->rescue.victims.front().uid);
        requests.requestUserSimpleData();
    }
    requests.requestItemList();
    requests.requestTradeItem();
    if (isLessonDue(kArtifactScript)) {
        entity<VnTreasureEntity>().type = TreasureType::Article;
        requests.requestTreasureItem();
    }
}

Widget* VnDigSceneLayer_Clear::addLayout(std::string_view file, int z)
{
    Widget* layout = VnSnapTool::snap(root_->addLayout(file), VnSnapTool::PLACE::Centre);
    if (layout)
        layout->setZOrder(z);
    return layout;
}

void VnDigSceneLayer_Clear::setupFlowList()
{
    // The pause at the start.
    flows_.emplace_back();
    // The widgets are prepared now, before a panel opens; the callbacks wait for their turn in
    // changeFlow().
    initExpWidget();
    flows_.push_back({kExpLayout, expPanel_, [this] { initGetExp(); }});
    // With nothing found, the item panel gets no place in the queue and stays disabled.
    if (!items_.empty()) {
        initGetItem();
        flows_.push_back({kItemLayout, itemPanel_, [this] { revealCells(); }});
    }
    initFriendWidget();
    flows_.push_back({kFriendLayout, friendPanel_, [this] { initFriend(); }});
    if (isRescueDig())
        flows_.push_back({rescueLayout(*system_), rescuePanel_, [this] { initRescue(); }});
    flows_.push_back({.start = [this] { initEndClear(); }});
}

void VnDigSceneLayer_Clear::onEntered()
{
    // The first changeFlow() drops the empty entry at the front and opens the experience panel.
    wait(kStartSeconds, [this] { changeFlow(); });
    scheduleUpdate();
}

void VnDigSceneLayer_Clear::onExit()
{
    // A count cut short by a change of scene would otherwise go on sounding in the next.
    stopLoop();
    for (LayoutPlayer* player : {&player_, &closingPlayer_, &buttonPlayer_})
        player->stop();
}

void VnDigSceneLayer_Clear::update(float seconds)
{
    // Set on each update, so steps need only change skippable_ and the panel follows.
    setTouchable(buttonPanel_, {}, skippable_);
    // A copy, as it may replace itself.
    if (const auto tick = tick_)
        tick(seconds);
}

// Needs a flow behind the front one. The last flow keeps to this, as initEndClear() does not come
// back here.
void VnDigSceneLayer_Clear::changeFlow()
{
    // A player of its own, because LayoutPlayer stops its old animation when it plays a new one,
    // and the opening below would cut the closing short. The panel is captured itself, as its flow
    // is popped before the animation ends.
    if (Widget* panel = flows_.front().panel)
        closingPlayer_.play(flows_.front().file, "close", [panel] { panel->setEnabled(false); });
    flows_.pop_front();

    const Flow& flow = flows_.front();
    // With no widget to enable there is no opening to wait for, so the step starts at once.
    if (enableWidget(flow.panel, {}))
        player_.play(flow.file, "open", flow.start);
    else
        flow.start();
}

void VnDigSceneLayer_Clear::initEndClear()
{
    using enum NeedUpdateKind;
    // From here on neither tick_ nor the skipping is served any more.
    unscheduleUpdate();
    auto selections = loadedEntity<VnFllowEntity>();
    for (const NeedUpdateKind kind : {ItemList, MapContent, PartnerList})
        selections.setNeedUpdate(kind);
    selections.save();

    entity<VnScenarioEntity>().conditionType = VnScenarioEntity::ConditionType::AfterDig;
    model()->requestScenarioCheck();
}

void VnDigSceneLayer_Clear::execEvent()
{
    const auto& scenario = entity<VnScenarioEntity>();
    // A negative id means there is no scenario to report as read. startScenario() is called either
    // way, with the map as the scene to follow.
    if (scenario.scenarioMasterId >= 0)
        model()->requestScenarioRead();
    scenario.startScenario(getView(), VnLayerDemo::NEXT_SCENE::Map, true);
}

void VnDigSceneLayer_Clear::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::UserSimpleData: initRescueWidget(); break;
    case VnAPI::ScenarioCheck: execEvent(); break;
    case VnAPI::FriendApply:
        getView()->openAttentionDialog(
            message("GAME_WORD_APPLICATION_RESULT"), entity<VnFriendEntity>().getApplyResponseString(),
            awaitDialog([this] { showApplicationResult(); }), nullptr, message("GAME_WORD_CONFIRMATION"));
        break;
    case VnAPI::TutorialComplete:
        // completingScript_ tells which lesson was completed; closeTutorial() sets it before
        // completeSoloTutorial().
        if (completingScript_ == kLastArtifactScript) {
            behindCover([this] { endArtifactTutorial(); }, nullptr);
        } else if (completingScript_ == kFriendScript) {
            VnWidgetFactory::setTutorialButonAnimation(gui::find(buttonPanel_, "BTN_DO_FRIEND"), true);
            offerApplication(system_->partnerUid);
        }
        break;
    default: break;
    }
}

void VnDigSceneLayer_Clear::closeTutorial()
{
    // Both from the close of the balloon before.
    constexpr float kArticleDelay = 2;
    constexpr float kLastDelay = 2.5f;
    VnTutorialLayer& balloon = *VnTutorialLayer::of(*this);
    // The artifact lessons form a chain: the first two lead on to the next script, and the last
    // one falls to the default case, where it is completed like a lesson of its own.
    switch (balloon.script()) {
    case kArtifactScript:
        behindCover([this] { startSetUpArtifact(); }, [this] { offerNextAfterItems(); });
        continueArtifactTutorial(kArticleScript, kArticleDelay);
        break;
    case kArticleScript:
        VnWidgetFactory::setTutorialButonAnimation(gui::find(showcase_, "article"), false);
        continueArtifactTutorial(kLastArtifactScript, kLastDelay);
        break;
    default: completingScript_ = balloon.script(); balloon.completeSoloTutorial();
    }
}

void VnDigSceneLayer_Clear::wait(float seconds, Action next)
{
    runAction(engine::action::sequence({engine::action::delay(seconds), engine::action::call(std::move(next))}));
}

VnDialogCommand* VnDigSceneLayer_Clear::awaitDialog(Action next)
{
    // Kept in a member and not just in the command, so that keyBackClicked() can run it too. It is
    // emptied before it is called, which lets the step itself wait for another dialog.
    afterDialog_ = std::move(next);
    return makeCommand([this] { std::exchange(afterDialog_, nullptr)(); });
}

void VnDigSceneLayer_Clear::keyBackClicked()
{
    VnSceneDialogLayer* dialog = getView()->getDialogLayer();
    if (!dialog || !dialog->isVisible())
        return;
    dialog->closeUILayer(true);
    // The flow would otherwise wait for a button that is gone.
    if (afterDialog_)
        std::exchange(afterDialog_, nullptr)();
}

bool VnDigSceneLayer_Clear::touchBegan(const engine::Touch& /*touch*/)
{
    // The touch is claimed even when there is nothing to skip.
    skipEvent();
    return true;
}

void VnDigSceneLayer_Clear::skipEvent()
{
    // Clears the permission as it is used, so a second touch does nothing until a step allows
    // skipping again.
    if (std::exchange(skippable_, false))
        skipRequested_ = true;
}

void VnDigSceneLayer_Clear::startLoop(VnSeId sound)
{
    // Only one looping sound is remembered; starting another without this would lose the handle
    // needed to stop the first.
    stopLoop();
    loopSound_ = playSound(sound, true);
}

void VnDigSceneLayer_Clear::stopLoop()
{
    if (loopSound_) {
        const auto sound = *loopSound_;
        loopSound_.reset();
        VnAudioController::getInstance().stopEffect(sound);
    }
}

void VnDigSceneLayer_Clear::offerButtons(Buttons buttons, const Action& onReady)
{
    // Ends skipping, so that update() does not make the panel behind the buttons touchable.
    skippable_ = false;
    buttons_ = buttons;
    const ButtonSet& offered = kButtonSets[static_cast<int>(buttons)];
    for (const ButtonSet& set : kButtonSets) {
        // Goes through the names of all sets: the offered ones are enabled, the rest disabled, and
        // none takes touches until the opening has ended.
        for (const std::string_view name : set.names)
            setTouchable(enableWidget(buttonPanel_, name, &set == &offered), {}, false);
    }
    // offered may be held by reference, as kButtonSets outlives the layer; onReady is copied, as
    // the argument may be gone when the animation ends.
    buttonPlayer_.play(kButtonLayout, offered.open, [this, &offered, onReady] {
        for (const std::string_view name : offered.names)
            setTouchable(buttonPanel_, name, true);
        if (onReady)
            onReady();
    });
}

void VnDigSceneLayer_Clear::withdrawButtons()
{
    const ButtonSet& offered = kButtonSets[static_cast<int>(buttons_)];
    // Touches end before the closing plays, or a second press could move the flow on twice.
    for (const std::string_view name : offered.names)
        setTouchable(buttonPanel_, name, false);
    buttonPlayer_.play(kButtonLayout, offered.close);
}

void VnDigSceneLayer_Clear::ButtonEvent()
{
    withdrawButtons();
    changeFlow();
}

bool VnDigSceneLayer_Clear::isRescueDig() const
{
    return system_->rescue.rescueMode;
}

bool VnDigSceneLayer_Clear::isLessonDue(int script) const
{
    return !entity<VnTutorialEntity>().isFinishedSoloTutorial(script);
}

} // namespace velorn

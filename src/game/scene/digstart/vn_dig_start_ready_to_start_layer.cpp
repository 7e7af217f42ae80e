/*
 * Shows the party before a dig and starts the dig. The start button checks the party, records the
 * choices in selections(), sends the active deck and asks for the scenario check. The answer
 * arrives in updateObserver, which hands over to execEvent for a story or the dig itself. The flag
 * starting_ joins the two halves, since an answer without it is ignored. During the compulsory
 * tutorial the script position decides which slot may be touched and when the start button opens.
 */
#include "game/scene/digstart/vn_dig_start_ready_to_start_layer.h"

#include "engine/gui/page_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/scene/digstart/play_condition.h"
#include "game/scene/digstart/vn_dig_start_scene_layer.h"
#include "game/scene/digstart/vn_dig_start_scene_model.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

// The tutorial's scripts. The player's position is the last one read.
constexpr int kBeforeMemberChange = 13;
constexpr int kMemberChange = 14;
constexpr int kMemberCompared = 16;
constexpr int kMemberChanged = 17;
constexpr int kPartyReady = 18;
constexpr int kDeckTutorial = 31;
/// A lesson after the compulsory tutorial that the server does not count.
constexpr int kUncountedScript = 39;
/// The member that the tutorial replaces.
constexpr int kTutorialSlot = 2;

constexpr std::string_view kSettleTimer = "settle";

} // namespace

VnDigStartSceneView& VnDigStartReadyToStartLayer::digStartView() const
{
    return *getView<VnDigStartSceneView>();
}

VnTutorialEntity& VnDigStartReadyToStartLayer::tutorials() const
{
    return entity<VnTutorialEntity>();
}

bool VnDigStartReadyToStartLayer::isInCompulsoryTutorial() const
{
    return !tutorials().isFinishedCompulsionTutorial();
}

void VnDigStartReadyToStartLayer::onEnter()
{
    root_ = addHeader(kHeader, message("GAME_WORD_READY_TO_SEARCH"), "BaseLayout/dungeonPreparationMenuA1.qvs");
    if (!root_)
        return;
    deployAdjustContentPanel(root_->find("Panel_17"), Place::Top);
    root_->addLayout("BaseLayout/dungeonPreparationB1.qvs");
    // The compulsory tutorial has a single deck, so there is no other page to turn to.
    initDeck(*root_, {.pageLayout = "BaseLayout/dungeonPreparationMenuA2.qvs",
                      .overlayLayout = "BaseLayout/dungeonPreparationB3.qvs",
                      .deckCount = isInCompulsoryTutorial() ? 1 : VnDigDeckEntity::kDeckCount});
    showPlayCondition();
    onRelease(root_, "startButton", [this] { startButtonEvent(); });
    // This command carries no action, so a refusal leaves the player on this screen; the next one
    // goes to the title.
    refusalCommand_ = makeCommand();
    toTitleCommand_ = makeCommand([] { VnSceneManager::getInstance().changeScene<VnTitleSceneController>(); });

    if (isInCompulsoryTutorial()) {
        setPressable(root_, "backButton", false);
        setPressable(root_, "deckAutoButton", false);
        // At these two positions the member has yet to be replaced, so the slot is animated and
        // the start stays closed.
        if (const int position = tutorials().tutorialScript();
            position == kBeforeMemberChange || position == kMemberChange) {
            VnWidgetFactory::setTutorialButonAnimation(memberHolder(kTutorialSlot), true);
            startButtonEnabled(false);
        }
    }
}

void VnDigStartReadyToStartLayer::start()
{
    VnDeckPagesLayer::start();
    isExistTutorial();
    if (!isInCompulsoryTutorial())
        showTicker("SHORTCUT_MSG_DUNGEON_DECK");
}

void VnDigStartReadyToStartLayer::showPlayCondition()
{
    const std::string text = playConditionText(entity<VnMissionMasterEntity>().getMissionMasterFromIdMindex(
        selections().selectDungeon, selections().selectMissionIndex));
    showWidget(root_, "playConditionLabel", !text.empty());
    setText(root_, "playConditionValueLabel", text);
}

void VnDigStartReadyToStartLayer::startButtonEnabled(bool enabled)
{
    setPressable(root_, "startButton", enabled);
}

void VnDigStartReadyToStartLayer::pageViewEvent()
{
    // Once a dig has been started, a late page event must not open the start button again.
    if (starting_)
        return;
    VnDeckPagesLayer::pageViewEvent();
    // The compulsory tutorial decides for itself when its party may start.
    if (!isInCompulsoryTutorial())
        startButtonEnabled(true);
}

void VnDigStartReadyToStartLayer::flickedToPage()
{
    // The button is closed while the pages move, because startButtonEvent reads the shown deck.
    // The timer has no interval and keeps looking until the pages rest, then opens the button and
    // removes itself.
    startButtonEnabled(false);
    schedule(kSettleTimer, 0, [this](float) {
        if (!deckPages()->isMoving()) {
            startButtonEnabled(true);
            unschedule(kSettleTimer);
        }
    });
}

bool VnDigStartReadyToStartLayer::acceptsTouch(int slot) const
{
    // In the compulsory tutorial slot 2 answers at position 14 and nothing else does; after it
    // every slot answers.
    if (isInCompulsoryTutorial())
        return slot == kTutorialSlot && tutorials().tutorialScript() == kMemberChange;
    return true;
}

void VnDigStartReadyToStartLayer::openUnitList()
{
    digStartView().nextLayer(VnDigStartLayerId::UnitList);
}

void VnDigStartReadyToStartLayer::openUnitDetail()
{
    digStartView().nextLayer(VnDigStartLayerId::DetailFromReadyToStart);
}

void VnDigStartReadyToStartLayer::requestDeckEdit()
{
    model<VnDigStartSceneModel>()->requestDeckEdit();
}

void VnDigStartReadyToStartLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // The shown deck is saved before the screen changes, while its page is still there to be read.
    saveShownDeck();
    digStartView().nextLayer(VnDigStartLayerId::PartnerSelect);
}

// Returns true when a dialog has been opened and the dig must not start. Ownership is tested
// before the cost, since the cost of another user's party would say nothing about this player.
bool VnDigStartReadyToStartLayer::refusesStart()
{
    const auto refuse = [this](std::string_view title, std::string_view reason) {
        getView()->openAttentionDialog(message(title), message(reason), refusalCommand_, nullptr,
                                       message("GAME_WORD_RETURN"));
        return true;
    };
    const auto& decks = entity<VnDigDeckEntity>();
    const auto& units = entity<VnDigUnitEntity>();
    if (!decks.isSameUserId() || !units.isSameUserId()) {
        // Files that have gone belong to nobody; either way the login fetches the party again, as the text says.
        const bool missing = !decks.hasStoredOwner() || !units.hasStoredOwner();
        getView()->openAttentionDialog(message("GAME_MESS_0176"),
                                       message(missing ? "GAME_MESS_PARTY_MISSING" : "GAME_MESS_0177"), toTitleCommand_,
                                       nullptr, message("GAME_WORD_RETURN"));
        return true;
    }
    // A cost equal to the maximum is allowed: with a maximum of 50, a deck of 50 may start and one
    // of 51 is refused.
    if (shownDeckCost() > VnGameManager::getInstance().getUserEntity().getMaxDeckCost())
        return refuse("GAME_MESS_0054", "GAME_MESS_0055");
    return false;
}

void VnDigStartReadyToStartLayer::startButtonEvent()
{
    // The refusal comes first and opens its own dialog; a scene that is no longer the dig start
    // ends the press without a word.
    if (refusesStart() || !VnSceneManager::getInstance().isNowDigStartController())
        return;
    enableSystemButoon(false);
    // The flag must be set before the request goes out, because the answer to the scenario check
    // is only acted on while it is set.
    starting_ = true;

    using enum NeedUpdateKind;
    VnFllowEntity& chosen = selections();
    chosen.rescueFlag = false;
    // These lists are marked for an update because the dig changes what they show. The two page
    // hints are cleared instead, as they have done their work: left set, they would still steer
    // firstPage in the dungeon's detail.
    for (const NeedUpdateKind changedByDig : {UnitList, ItemList, PartnerList, MapContent})
        chosen.setNeedUpdate(changedByDig);
    for (const NeedUpdateKind pageHint : {MapForItem, MapForQuest})
        chosen.setNeedUpdate(pageHint, false);
    chosen.selectDeckIndex = shownDeck();
    chosen.clearDungeonResponse();

    digStartView().digStartLayer()->sendActiveDeck();
    entity<VnScenarioEntity>().conditionType = VnScenarioEntity::ConditionType::BeforeDig;
    model()->requestScenarioCheck();
}

void VnDigStartReadyToStartLayer::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::TutorialComplete:
        // Undoes what isExistTutorial closed for the deck lesson: the system buttons, the back
        // button and the start button.
        enableSystemButoon(true);
        setUsable(root_, "backButton", true);
        startButtonEnabled(true);
        break;
    case VnAPI::DeckEdit:
        selections().rememberNeedUpdateKindSave(NeedUpdateKind::ClassUpList);
        setDeckData(shownDeck());
        refreshStatus();
        break;
    case VnAPI::DeckActive: selections().forgetNeedUpdateKindSave(NeedUpdateKind::ActiveDeck); break;
    case VnAPI::ScenarioCheck:
        // An answer that comes while no dig is being started is dropped.
        if (starting_)
            execEvent();
        break;
    default: break;
    }
}

// Goes on once the scenario check has been answered. An id of 0 or more is a story, so 0 counts as
// one; a negative id means none, and this layer keeps its widgets. Either way startScenario is
// called with the dig as the next scene.
void VnDigStartReadyToStartLayer::execEvent()
{
    auto& scenario = entity<VnScenarioEntity>();
    if (scenario.scenarioMasterId >= 0) {
        // The story has the screen to itself, and ends in the dig.
        digStartView().getTransitionLayer()->setEnabled(false);
        removeAllChildren();
        // The widget has just been removed with the other children, so the pointer is cleared and
        // does not outlast it.
        root_ = nullptr;
        getView()->removeChild(getView()->getStatusLayer());
        scenario.selectionsToMark = &selections();
        model()->requestScenarioRead();
    }
    scenario.startScenario(getView(), VnLayerDemo::NEXT_SCENE::Dig, true);
}

// Despite its name this answers nothing: it opens the lesson that is due. In the compulsory
// tutorial position 13 leads to script 14, and 16 or 17 lead to 18; at other positions only the
// next step is pointed out. After it, the deck lesson opens once, unless a balloon is already up,
// and the buttons stay closed until its completion is answered.
void VnDigStartReadyToStartLayer::isExistTutorial()
{
    if (tutorials().isError() || tutorials().isFinishedTutorial())
        return;
    if (isInCompulsoryTutorial()) {
        const int position = tutorials().tutorialScript();
        if (position == kBeforeMemberChange) {
            startButtonEnabled(true);
            VnTutorialLayer::startOn(*this, this, kMemberChange);
        } else if (position == kMemberCompared || position == kMemberChanged)
            VnTutorialLayer::startOn(*this, this, kPartyReady);
        else
            pointAtNextStep();
        enableSystemButoon(false);
    } else if (!tutorials().isFinishedSoloTutorial(kDeckTutorial) && !VnTutorialLayer::of(*this)) {
        VnTutorialLayer::startOn(*this, this, kDeckTutorial);
        setUsable(root_, "backButton", false);
        startButtonEnabled(false);
        enableSystemButoon(false);
    }
}

// At position 14 the player has to change the member, so the slot is animated and the start is
// closed. At other positions the start button is animated and open.
void VnDigStartReadyToStartLayer::pointAtNextStep()
{
    const bool changesMember = tutorials().tutorialScript() == kMemberChange;
    Widget* target = changesMember ? memberHolder(kTutorialSlot) : gui::find(root_, "startButton");
    VnWidgetFactory::setTutorialButonAnimation(target, true);
    startButtonEnabled(!changesMember);
}

void VnDigStartReadyToStartLayer::closeTutorial()
{
    // The balloon is dereferenced unchecked, so this may only be called while one is on the layer.
    VnTutorialLayer& balloon = *VnTutorialLayer::of(*this);
    // The position is stored first because pointAtNextStep reads it: closing script 14 points at
    // the slot, closing 18 at the start button.
    tutorials().setTutorialScript(balloon.script());
    tutorials().save();
    // Only a lesson past the compulsory scripts is completed as a solo one. Script 39 is left out
    // and goes to pointAtNextStep, which opens the start button.
    if (!isInCompulsoryTutorial() && balloon.script() > VnTutorialEntity::kLastCompulsoryScript &&
        balloon.script() != kUncountedScript)
        balloon.completeSoloTutorial();
    else
        pointAtNextStep();
}

} // namespace velorn

/*
 * Runs the screen that follows the loss of the party. onEnter loads the panel, hooks its buttons
 * and takes a snapshot of the rescue state into flags, and openGameOver later shows the panel and
 * sets its buttons from those flags. A continue or a call for rescue goes out through the scene
 * model, and its answer comes back to updateObserver, which also receives the text typed for the
 * rescue message. A paid continue leaves through cbDecideContinue, while retiring and an accepted
 * call for rescue both leave through cbRetireYes. In between, update refreshes the rescue
 * countdown.
 */
#include "game/scene/dig/vn_dig_scene_layer_gameover.h"

#include "engine/gui/layout_reader.h"
#include "game/app/vn_game_manager.h"
#include "game/dig/dig_system.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/text_editor.h"
#include "game/platform/vn_device.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_emoji_check_tool.h"
#include "game/tools/vn_ng_word_check_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_purchase_product_scene_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::string_view kLayout = "dig_layout/dig_gover_main.qvs";
constexpr int kRescueScript = 29;
constexpr int kRescueDialogPriority = -3008;
constexpr int kPopUpZ = 2;
constexpr int kMessageLength = 10;
constexpr int kMessageZ = 10;

/// The first of the server's offers is the one continue of a dungeon that allows no more.
constexpr std::size_t kSingleOffer = 0;

} // namespace

void VnDigSceneLayer_gameover::onEnter()
{
    setupSystem(kOverlayPriority);
    // A named time counts even when it has already passed. With 500 named and a server time of 600
    // the flag is true, and setRescueRemainTime then finds -100 left and opens the button.
    cooldown_ = system_->getNextRescueTime() > 0;
    firstHelp_ = entity<VnFllowEntity>().firstHelpFlag;
    requestDone_ = entity<VnVictimEntity>().status.status == VnVictimEntity::RequestState::Rescued;
    panel_ = uiLayer_->addLayout(kLayout);
    VnSnapTool::deployWithinScreen(panel_, VnSnapTool::PLACE::Centre);
    getView()->getDialogLayer()->addDialogBehind(panel_);
    onRelease(panel_, "BTN_END", [this] { cbEndDungeon(); });
    onRelease(panel_, "BTN_RESPAWN", [this] { cbRespawnDungeon(); });
    onRelease(panel_, "BTN_RESCUE", [this] { cbRescue(); });
    showWidget(panel_, "LABEL_CAN_RESCUE", cooldown_);
    // Updates may run before openGameOver, which does no harm: setRescueRemainTime returns while
    // the layer is invisible.
    scheduleUpdate();
}

bool VnDigSceneLayer_gameover::isSingleChance() const
{
    return system_->dungeonKind == DungeonType::Endless || isEventDungeon(system_->dungeonKind);
}

void VnDigSceneLayer_gameover::openGameOver()
{
    setVisible(true);
    // A player who still has the lesson to come gets the opening without the rescue. The
    // "tutoanim" animation follows once the lesson has been reported.
    const bool knowsRescue = firstHelp_ && entity<VnTutorialEntity>().isFinishedSoloTutorial(kRescueScript);
    player_.play(kLayout, knowsRescue ? "open" : "cantRescueOpen", [this] { endOpen(); });
    // This goes before setRescueRemainTime. It darkens the button for a cooldown, even one that
    // has run out, and the later call lights it again. In the other order the button would stay
    // dark until the next update.
    checkCanRescue();
    if (!checkCanContinue())
        setContinueTexts();
    setRescueRemainTime();
}

void VnDigSceneLayer_gameover::endOpen()
{
    // The lesson waits for the opening animation to end. A daily dungeon passes this test although
    // it allows no rescue, which is one of the cases that endtuto has to catch.
    if (isRescueLessonDue() && !isSingleChance())
        VnTutorialLayer::startOn(*this, this, kRescueScript);
}

void VnDigSceneLayer_gameover::closeTutorial()
{
    // Set before the report goes out, so that the flag is in place however soon the answer
    // arrives.
    isReportingLesson_ = true;
    VnTutorialLayer::of(*this)->completeSoloTutorial();
}

void VnDigSceneLayer_gameover::endtuto()
{
    player_.stop();
    // The lesson may come in a dungeon that no rescuer reaches, or after the call has been answered: the button stays
    // as dark as its label says.
    if (!mayCallForRescue())
        return;
    // The animation goes on the widget that setTouchable hands back, so the button is opened and
    // highlighted in one step. updateObserver closed it for the length of "tutoanim".
    VnWidgetFactory::setTutorialButonAnimation(setTouchable(panel_, "BTN_RESCUE", true), true, "tutoFlame", true);
}

void VnDigSceneLayer_gameover::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    // Typed text and server answers come in through the same call, so the text is tested first and
    // the API result is used when there is none.
    if (const std::string* typed = ted::textOf(subject)) {
        takeMessage(*typed);
    } else if (api == VnAPI::DungeonContinue) {
        takeContinueAnswer();
    } else if (api == VnAPI::VictimAdd) {
        // The exchange runs only for a TutorialComplete answer, because && stops before it
        // otherwise. Other answers therefore leave the flag up, and the first matching one takes
        // it down, so the animation plays once per report.
        takeRescueAnswer();
    } else if (api == VnAPI::TutorialComplete && std::exchange(isReportingLesson_, false)) {
        setTouchable(panel_, "BTN_RESCUE", false);
        player_.play(kLayout, "tutoanim", [this] { endtuto(); });
    }
}

void VnDigSceneLayer_gameover::cbEndDungeon()
{
    std::string_view question = "GAME_MESS_0097";
    // The question depends on what is lost: an endless dungeon asks 0179, an event dungeon 0182
    // and the rest 0097. Nothing ends until cbRetireYes runs.
    if (isSingleChance())
        question = system_->dungeonKind == DungeonType::Endless ? "GAME_MESS_0179" : "GAME_MESS_0182";
    getView()->openYesNoDialog(message("GAME_MESS_0096"), message(question), makeCommand([this] { cbRetireYes(); }),
                               nullptr, message("GAME_WORD_THE_RETURN"), message("TXT_EDIT_BT_CANCAL"));
}

// Also the way out after an accepted call for rescue, so both endings kill the run in the same
// order: the countdown stops, the system is told, then the main layer takes over.
void VnDigSceneLayer_gameover::cbRetireYes()
{
    unscheduleUpdate();
    system_->die();
    mainLayer_->toGameOver();
}

// Closes the continue button as well as changing the texts. It applies once continued_ is set in a
// single-chance dungeon, and nothing in this class clears that flag again.
void VnDigSceneLayer_gameover::setContinueTexts()
{
    setUsable(panel_, "BTN_RESPAWN", false);
    setText(panel_, "LABEL_CONTINUE_TEXT", message("GAME_MESS_0190"));
    setText(panel_, "LABEL_CONTINUE_TEXT_0", message("GAME_MESS_0191"));
    hideWidget(panel_, "LABEL_CONTINUE_TEXT_1");
}

// Opens the choice of offers and buys nothing yet.
void VnDigSceneLayer_gameover::cbRespawnDungeon()
{
    Widget* dialog = createContinueWidget();
    getView()->openDialogWithWidget(nullptr, dialog, nullptr,
                                    gui::findOptional(dialog, "window_base/blank_btn/yesButton"));
}

Widget* VnDigSceneLayer_gameover::createContinueWidget()
{
    Widget* dialog =
        gui::loadLayout(formatText("dig_layout/%s.qvs", isSingleChance() ? "continueDialog2" : "continueDialog"));
    Widget* window = gui::find(dialog, "window_base");
    // Without its window the dialog is returned as loaded, with neither life nor offers filled in.
    if (!window)
        return dialog;
    setText(window, "hpLavel/hpValueLabel", formatText("%d/%d", system_->getLife(), system_->deck.getLifeMax()));
    // Each layout has the panels of its own offers.
    if (isSingleChance()) {
        setUpOffer(window, "ombryInfinitePanel", "Infinite", kSingleOffer);
        return dialog;
    }
    // Here the offers start at index 1, since index 0 is kept for the single continue. If the
    // server sends three prices, indexes 0 to 2, the 10 and 50 panels are filled and the 100 panel
    // is disabled.
    setUpOffer(window, "MISSION_INFO/ombry10Panel", "10", kSingleOffer + 1);
    setUpOffer(window, "MISSION_INFO/ombry50Panel", "50", kSingleOffer + 2);
    setUpOffer(window, "MISSION_INFO/ombry100Panel", "100", kSingleOffer + 3);
    return dialog;
}

void VnDigSceneLayer_gameover::setUpOffer(Widget* dialog, std::string_view panel, std::string_view suffix,
                                          std::size_t index)
{
    // An offer that the server did not send disables its panel and gets no listener, so its index
    // can't be chosen.
    const bool exists = index < system_->continuePrices.size();
    Widget* cell = enableWidget(dialog, panel, exists);
    if (!exists)
        return;
    const dig_system::ContinuePrices& offer = system_->continuePrices[index];
    // append returns a reference to the parameter, but the deduced return type is a plain string,
    // so a copy leaves the lambda and not a dangling reference. With the suffix "50" the price
    // label is "AtlasLabel_Ombry_50".
    const auto named = [suffix](std::string name) { return name.append(suffix); };
    // The one continue is bought at once, without a question, and its panel says that it gives all life back.
    const bool isOnlyOffer = index == kSingleOffer;
    setNumber(cell, named("AtlasLabel_Ombry_"), offer.price);
    setText(cell, named("Label_Stamina_"),
            isOnlyOffer && offer.hitPoints == dig_system::kFull ? message("DIG_LIFE_RECOVER_FULL")
                                                                : message("GAME_PARAM_HP_RECOVER", offer.hitPoints));
    setText(cell, named("Label_Enagy_"),
            offer.energy == dig_system::kFull ? message("GAME_PARAM_ENERGY_RECOVER_FULL")
                                              : message("GAME_PARAM_ENERGY_RECOVER", offer.energy));

    // The index is captured by value because the listener outlives this call.
    const auto listener = [this, isOnlyOffer, index](Widget*, gui::Event event) {
        if (isOnlyOffer) {
            if (event == gui::Event::Ended)
                cbContinueInfinite();
            return;
        }
        // Pressing a button locks the listed ones, so a second finger can't pick another offer
        // meanwhile. The comparison passed on is false for Began, which locks, and true for
        // Cancelled, which unlocks.
        if (event == gui::Event::Began || event == gui::Event::Cancelled)
            changeTouchEnableUseButtons(event == gui::Event::Cancelled);
        else if (event == gui::Event::Ended)
            cbContinueOffer(index);
    };
    // The dialog keeps the list of the buttons that one held button locks, its own close button among them.
    getView()->getDialogLayer()->addEnableWidget(onTouch(cell, "useButton", listener));
}

void VnDigSceneLayer_gameover::changeTouchEnableUseButtons(bool enabled)
{
    getView()->getDialogLayer()->changeEnableWidgets(enabled);
}

void VnDigSceneLayer_gameover::cbContinueOffer(std::size_t index)
{
    // The index is parked here because the dialog's callbacks take no argument. Yes consumes it
    // and No clears it.
    chosenOffer_ = index;
    getView()->openYesNoDialog(message("GAME_WORD_CONFIRMATION"), message("GAME_MESS_0036"),
                               makeCommand([this] { cbConfirmYes(); }, [this] { cbConfirmNo(); }));
}

void VnDigSceneLayer_gameover::cbConfirmYes()
{
    // Emptying the choice before the request means that a second Yes finds nothing and sends
    // nothing.
    const std::optional<std::size_t> chosen = std::exchange(chosenOffer_, std::nullopt);
    // The index is checked again because the prices are read anew from the system, not kept from
    // the time of the tap.
    if (!chosen || *chosen >= system_->continuePrices.size())
        return;
    // The type must be set before the request. takeContinueAnswer also uses it later to find the
    // price that was paid.
    system_->continueType = system_->continuePrices[*chosen].continueType;
    model<VnDigSceneModel>()->continueDungeon();
}

void VnDigSceneLayer_gameover::cbConfirmNo()
{
    chosenOffer_.reset();
}

void VnDigSceneLayer_gameover::cbContinueInfinite()
{
    // Relies on offer 0 being there: setUpOffer attaches the listener that calls this only when it
    // exists.
    system_->continueType = system_->continuePrices[kSingleOffer].continueType;
    model<VnDigSceneModel>()->continueDungeon();
}

void VnDigSceneLayer_gameover::takeContinueAnswer()
{
    // A refusal leaves continued_ as it was and keeps the layer open, so the player can try again
    // after a visit to the shop.
    if (!system_->continueOk) {
        getView()->openYesNoDialog(message("INSUFFICIENCY_OMBRY_COIN"), makeCommand([this] { cbGoToShopYes(); }));
        return;
    }
    const auto& offers = system_->continuePrices;
    // The price serves the tracking alone. If no offer has the type, nothing is tracked and the
    // continue still goes ahead.
    const auto bought = std::ranges::find(offers, system_->continueType, &dig_system::ContinuePrices::continueType);
    if (bought != offers.end())
        VnDevice::promoTrackOmbryCoin("dungeon_continue", bought->price);
    const auto goOn = [this] { cbDecideContinue(); };
    // Both outcomes of the dialog get the same callback, since the continue is already paid and
    // has to be carried out however the dialog closes.
    getView()->openAttentionDialog(message("GAME_MESS_0101"), makeCommand(goOn, goOn), nullptr,
                                   message("GAME_WORD_RETURN_TO_DUNGEON"));
}

void VnDigSceneLayer_gameover::cbGoToShopYes()
{
    VnPurchaseProductSceneLayer::openPopUp(*this, kPopUpZ, false);
}

void VnDigSceneLayer_gameover::cbDecideContinue()
{
    setVisible(false);
    // Life and energy are put back before the main layer resumes the dungeon, so play doesn't
    // restart with an empty party.
    system_->respawnLife();
    system_->restoreEnergy();
    mainLayer_->respawnDungeon();
    // Uses up the one continue of a single-chance dungeon. Elsewhere checkCanContinue ignores it.
    continued_ = true;
}

bool VnDigSceneLayer_gameover::isRescueLessonDue() const
{
    const auto& tutorials = entity<VnTutorialEntity>();
    // The lesson is given once, after the unlock, and not while the compulsory tutorial is still
    // running.
    return firstHelp_ && tutorials.isFinishedCompulsionTutorial() && !tutorials.isFinishedSoloTutorial(kRescueScript);
}

bool VnDigSceneLayer_gameover::dungeonAllowsRescue() const
{
    // A daily dungeon differs from the single-chance ones here: it shuts out the rescue but still
    // sells several continues.
    return !isSingleChance() && system_->dungeonKind != DungeonType::Daily;
}

bool VnDigSceneLayer_gameover::mayCallForRescue() const
{
    // The cooldown is left out on purpose of this test: it runs out while the layer is open,
    // whereas these three conditions stay as they are.
    return dungeonAllowsRescue() && firstHelp_ && !requestDone_;
}

void VnDigSceneLayer_gameover::checkCanRescue()
{
    // This method takes the rescue away and doesn't give it back. Reopening the button is left to
    // setRescueRemainTime.
    if (cooldown_ || !mayCallForRescue()) {
        setUsable(panel_, "BTN_RESCUE", false);
        hideWidget(panel_, "LABEL_CAN_RESCUE");
    }
    // The text stays in place, because setRescueRemainTime returns early for such a dungeon and
    // doesn't write over it.
    if (!dungeonAllowsRescue())
        setText(panel_, "LABEL_RESCUE", message("GAME_MESS_0164"));
}

void VnDigSceneLayer_gameover::setRescueRemainTime()
{
    // Without a cooldown the button keeps the state from its layout, so there is nothing to
    // refresh.
    if (!mayCallForRescue() || !isVisible() || !cooldown_)
        return;
    // With 1000 as the next time and a server time of 940, 60 is left: the button is dark and the
    // label counts down. At 1000 nothing is left, so the button opens and the label changes to its
    // ready text.
    const std::int64_t remaining = system_->getNextRescueTime() - VnGameManager::getInstance().getServerTime();
    const bool waits = remaining > 0;
    setUsable(panel_, "BTN_RESCUE", !waits);
    setText(panel_, "LABEL_RESCUE", waits ? VnDateTool::convertRestDateString2(remaining) : message("GAME_MESS_0099"));
    showWidget(panel_, "LABEL_CAN_RESCUE", waits);
}

void VnDigSceneLayer_gameover::cbRescue()
{
    initRescueSetting();
}

void VnDigSceneLayer_gameover::initRescueSetting()
{
    // A new dialog is built for each opening, and backRescue removes it.
    rescueDialog_ = VnUILayer::createIn(*this, kPopUpZ);
    rescueDialog_->setTouchPriority(kRescueDialogPriority);
    Widget* dialog = rescueDialog_->addLayout("dig_layout/dig_rescue_dialog.qvs");
    getView()->getDialogLayer()->addDialogBehind(dialog);
    // The message lives in the system, so one typed earlier shows again when the dialog is
    // reopened.
    setText(dialog, "rescueMassageValueLabel", system_->rescue.message);
    onRelease(dialog, "yesButton", [this] { confirmRescue(); });
    onRelease(dialog, "noButton", [this] { backRescue(); });
    onRelease(dialog, "rescueMassagePanel2", [this] { editMessage(); });
    onRelease(dialog, "rescueMassageValueLabel", [this] { editMessage(); });
}

// Both buttons are locked while a request is under way, so the call can't be sent twice or dropped
// halfway. A refusal unlocks them in takeRescueAnswer.
void VnDigSceneLayer_gameover::armRescueDialog(bool armed)
{
    setTouchable(rescueDialog_, "yesButton", armed);
    setTouchable(rescueDialog_, "noButton", armed);
}

void VnDigSceneLayer_gameover::backRescue()
{
    armRescueDialog(false);
    // The member is cleared before the dialog is removed, so it doesn't keep a pointer to a
    // removed dialog.
    removeChild(std::exchange(rescueDialog_, nullptr));
}

void VnDigSceneLayer_gameover::confirmRescue()
{
    // The entity is given the running system before the request is made.
    entity<VnVictimEntity>().setDigSystem(system_);
    armRescueDialog(false);
    model<VnDigSceneModel>()->setRescue();
}

void VnDigSceneLayer_gameover::editMessage()
{
    ted::openTextEditController(message("GAME_WORD_MESSAGE_EDITING"), this, kMessageLength, true, false);
}

void VnDigSceneLayer_gameover::takeMessage(const std::string& typed)
{
    // A rejected text leaves the earlier message as it was, both in the system and on the label.
    if (VnEmojiCheckTool::checkContainEmoji(typed) ||
        VnNgWordCheckTool::checkContainNgWord(typed, VnNgWordCheckTool::CheckType::Message)) {
        getView()->openAttentionDialog(message("GAME_MESS_0070"), nullptr);
        return;
    }
    // Trimming only decides whether the text is blank. Two spaces become the default thanks, while
    // " hi " is kept with its spaces.
    system_->rescue.message = VnStringTool::trim(typed).empty() ? message("GAME_WORD_THANK_YOU") : typed;
    if (Widget* label = setText(rescueDialog_, "rescueMassageValueLabel", system_->rescue.message))
        label->setZOrder(kMessageZ);
}

void VnDigSceneLayer_gameover::takeRescueAnswer()
{
    const int wait = system_->rescueRequestWait;
    // A wait below 1 means that the call was accepted. Otherwise it is the time until a new call
    // may be made.
    if (wait < 1) {
        // The rescue dialog is closed first, then the run ends as if the player had retired.
        const auto pushEndRescue = [this] {
            backRescue();
            cbRetireYes();
        };
        getView()->openAttentionDialog(message("GAME_MESS_0100"), makeCommand(pushEndRescue, pushEndRescue), nullptr,
                                       message("GAME_WORD_TO_NEXT"));
        return;
    }
    const auto pushFailedRescue = [this] { armRescueDialog(true); };
    // The division rounds down, so 1 is added to avoid announcing a wait of 0. Less than one
    // kMinute is shown as 1, and exactly two as 3.
    getView()->openAttentionDialog(message("GAME_MESS_0147", wait / VnDateTool::kMinute + 1),
                                   makeCommand(pushFailedRescue, pushFailedRescue), nullptr,
                                   message("GAME_WORD_RETURN"));
}

} // namespace velorn

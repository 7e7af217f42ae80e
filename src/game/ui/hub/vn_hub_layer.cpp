// Navigation, the back key and the shared dialogs.

#include "game/ui/hub/vn_hub_layer.h"

#include "common/settings.h"
#include "engine/gui/list_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/vn_dialog_command.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;

// One row of the button table. A row that leaves the last field out is opened by
// VnHubLayer::multiButtonEvent() itself.
struct Destination {
    std::string_view button;
    Status status;
    /// The screens that have such a button act on it themselves.
    bool leftToScreen = false;
};

constexpr bool kLeftToScreen = true;

// Searched by widget name, and the first match wins. Several names may share a status:
// "deckButton" and "deckEditButton" both give DeckEdit. A button renamed in a layout has to be
// renamed here too, or its touch opens nothing.
constexpr Destination kDestinations[] = {
    {"deckButton", Status::DeckEdit},
    {"unitListButton", Status::UnitList},
    {"unitCompositionButton", Status::CompositionBaseList},
    {"unitSaleButton", Status::UnitSale, kLeftToScreen},
    {"unitLevelUpButton", Status::CompositionBaseList},
    {"unitEvolutionButton", Status::ClassUp},
    {"classUpButton", Status::ClassUpBaseList},
    {"classUpItemButton", Status::JewelList},
    {"questButton", Status::Quests},
    {"collectionListButton", Status::Book},
    {"questListButton", Status::Quests},
    {"collectionItemListButton", Status::Book},
    {"deckEditButton", Status::DeckEdit},
    {"shopItemBuyButton", Status::Shop},
    {"friendListButton", Status::FriendList},
    {"idSearchButton", Status::FriendSearch, kLeftToScreen},
    {"messageListButton", Status::Mail},
    {"messageSendButton", Status::MessageSend, kLeftToScreen},
    {"rescueButton", Status::RescueLog, kLeftToScreen},
    {"rareGachaButton", Status::PremiumDraw},
    {"eventGachaButton", Status::EventDraw},
    {"rankingButton", Status::Ranking},
    {"friendInviteButton", Status::FriendInvite, kLeftToScreen},
    {"excavationListButton", Status::TreasureList},
    {"helpButton", Status::Help},
    {"optionButton", Status::Options},
    {"dataTransferButton", Status::DataMigration},
    {"returnToTitleButton", Status::ReturnToTitle},
    {"noticeButton", Status::Notices},
    {"campaignCodeButton", Status::CampaignCode},
    {"officialSiteButton", Status::OfficialSite},
    {"chargingItemButton", Status::PremiumBalance},
    {"creditButton", Status::Credits},
    {"termsOfUseButton", Status::TermsOfUse},
    {"inquiryButton", Status::Inquiry},
};

Destination destinationOf(const Widget* sender)
{
    if (sender) {
        const Destination* found = std::ranges::find(kDestinations, sender->name(), &Destination::button);
        if (found != std::end(kDestinations))
            return *found;
    }
    // A null sender or an unknown name counts as left to the screen, with status None, so
    // multiButtonEvent() opens nothing for it.
    return {{}, Status::None, kLeftToScreen};
}

/// The tags of the unit-box-full dialog's buttons.
enum class UnitOverChoice { Extend = 1, Compose = 2, Sell = 3 };

constexpr int kUnitBoxShopTab = 3;

} // namespace

VnHubLayer::VnHubLayer() = default;
VnHubLayer::~VnHubLayer() = default;

VnFllowEntity& VnHubLayer::selections() const
{
    return entity<VnFllowEntity>();
}

VnHubSceneView* VnHubLayer::hubView() const
{
    return getView<VnHubSceneView>();
}

VnHubMainLayer* VnHubLayer::hubMainLayer() const
{
    return hubView() ? hubView()->hubMainLayer() : nullptr;
}

VnBaseSceneView* VnHubLayer::baseView() const
{
    return getView<VnBaseSceneView>();
}

VnBaseSceneModel* VnHubLayer::baseModel() const
{
    return model<VnBaseSceneModel>();
}

// Gives the status even for rows left to the screen: "unitSaleButton" yields UnitSale.
kVnBaseStatus VnHubLayer::convert_base_status(const Widget* sender)
{
    return destinationOf(sender).status;
}

// Acts on release only. The previous status is recorded before the checks that may end the method,
// so a button left to its screen, or pressed outside the home base, still sets it. An override
// that relies on this has to call the base method.
void VnHubLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    const Destination destination = destinationOf(sender);
    // Reached from both "unitCompositionButton" and "unitLevelUpButton". The reset and its save
    // run before openScreen(), so the list is opened on their result.
    if (destination.status == Status::CompositionBaseList) {
        selections().initLevelUp();
        selections().save();
    }
    selections().previousStatus = static_cast<int>(status_);

    if (destination.leftToScreen || !getView<VnBaseSceneView>())
        return;
    // These two statuses stand for actions, not sub-screens, and have to be caught before
    // openScreen().
    if (destination.status == Status::OfficialSite)
        VnDevice::openUrl(common::settings::kOfficialSiteUrl);
    else if (destination.status == Status::ReturnToTitle)
        openReturnTitleDialog();
    else
        openScreen(destination.status);
}

// The handler calls the virtual multiButtonEvent(), so an override in the derived screen gets
// these touches. Events are passed on unfiltered, and the receiver has to pick out Ended itself.
void VnHubLayer::wireButtons(engine::Node* parent, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        onTouch(parent, name, [this](Widget* sender, gui::Event event) { multiButtonEvent(sender, event); });
}

void VnHubLayer::openScreen(kVnBaseStatus status)
{
    if (auto* view = getView<VnBaseSceneView>())
        view->nextLayer(status);
}

void VnHubLayer::keyBackClicked()
{
    // The key is ignored until start() has run, while the tutorial claims it, and while an earlier
    // press is still being handled. The order matters: the tutorial is not asked when the screen
    // is not running.
    if (!isRunning() || keyBackClickedInTutorial() || !started_ || !hasEntered() || isHandlingBackKey())
        return;
    // Latched before backButtonEvent() runs, so that an override that stays on the screen can
    // release the latch. Setting it afterwards would undo that release.
    setHandlingBackKey(true);
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer())
        dialogs->closeUILayer(true);
    // Takes the same path as a release of the header's button, so overrides have to cope with a
    // null sender.
    backButtonEvent(nullptr, gui::Event::Ended);
}

void VnHubLayer::enableSystemButoon(bool enabled)
{
    if (VnHubMainLayer* main = hubMainLayer())
        main->enableSystemButoon(enabled);
}

// False as well when the scene has no main layer.
bool VnHubLayer::isDifferentLayer() const
{
    const VnHubMainLayer* main = hubMainLayer();
    return main && main->isSwitching();
}

void VnHubLayer::showTicker(std::string_view messageKey, float delay)
{
    if (VnHubSceneView* view = hubView())
        view->setShortcutMessageText(message(messageKey), delay);
}

// Takes the member by reference and clears it, so that the register method can make a new command
// later. It is cleared even when there is no view left to unregister from, and a null command is
// accepted.
void VnHubLayer::dropCommand(engine::Ref<VnDialogCommand>& command)
{
    if (command && getView())
        getView()->unregisterCommand(command);
    command = nullptr;
}

bool VnHubLayer::hasDialogLayer() const
{
    return getView() && getView()->getDialogLayer();
}

// A second call keeps the command that is there. Without a dialog layer none is made, and
// openReturnTitleDialog() then does nothing.
void VnHubLayer::registerReturnTitleCommand()
{
    if (!returnTitleCommand_ && hasDialogLayer())
        returnTitleCommand_ = makeCommand([this] { cbReturnTitleOK(); }, [this] { cbReturnTitleNG(); });
}

void VnHubLayer::unregisterReturnTitleCommand()
{
    dropCommand(returnTitleCommand_);
}

// The screen has to call registerReturnTitleCommand() first; until then "returnToTitleButton"
// opens nothing.
void VnHubLayer::openReturnTitleDialog()
{
    if (returnTitleCommand_)
        getView()->openYesNoDialog(message("GAME_WORD_STOP_GAME"), message("GAME_MESS_0150"), returnTitleCommand_);
}

// Leaves the back key latched, since the scene is being changed. cbReturnTitleNG() releases it, so
// that the key works again after a refusal.
void VnHubLayer::cbReturnTitleOK()
{
    VnSceneManager::getInstance().changeScene<VnTitleSceneController>();
}

void VnHubLayer::registerUnitOverCommand()
{
    if (unitOverCommand_ || !hasDialogLayer())
        return;
    // Made without yes and no handlers, as this dialog has several buttons; the chosen one arrives
    // through selectHandler.
    unitOverCommand_ = makeCommand();
    unitOverCommand_->selectHandler = [this](engine::Object* button) { cbUnitOver_Select(button); };
}

void VnHubLayer::unregisterUnitOverCommand()
{
    dropCommand(unitOverCommand_);
}

void VnHubLayer::createUnitOverDialog()
{
    // Nulls run down this chain: without a command no dialog layer is fetched, without the layer
    // no dialog is made, and the method ends with nothing shown.
    VnSceneDialogLayer* dialogs = unitOverCommand_ ? getView()->getDialogLayer() : nullptr;
    std::vector<Widget*> buttons;
    Widget* dialog = dialogs ? VnWidgetFactory::createUnitOverDialog(buttons) : nullptr;
    if (!dialog)
        return;
    VnSnapTool::snap(dialog, VnSnapTool::PLACE::Centre);
    dialogs->openMultiDialogWithWidget(unitOverCommand_, dialog, buttons);

    const VnUserEntity& user = VnGameManager::getInstance().getUserEntity();
    // When the box has reached its extension limit, say 300 of 300, the first button cannot be
    // pressed.
    if (!buttons.empty() && user.getMaxUnit() == user.getUnitExtendedLimit())
        setPressable(buttons.front(), {}, false);
}

void VnHubLayer::cbUnitOver_Select(engine::Object* button)
{
    auto* view = getView<VnBaseSceneView>();
    // The cast gives null for a null button or one that is not a Widget. Together with the view
    // test, this drops the choice outside the home base.
    const auto* chosen = dynamic_cast<Widget*>(button);
    if (!view || !chosen)
        return;
    // The choice comes from a dialog and not from the shortcut bar, so the bar's lit button has to
    // be set to match the new screen.
    const auto goTo = [view](Status status, VnShortcutId shortcut) {
        view->nextLayer(status);
        view->setShortcutCurrentButton(shortcut);
    };
    // The button's tag decides. A tag outside 1 to 3 matches no case, and the screen stays.
    switch (static_cast<UnitOverChoice>(chosen->tag())) {
    case UnitOverChoice::Extend:
        // Set before goTo(), so that the tab is already chosen when the shop opens.
        selections().selectedTabShop = kUnitBoxShopTab;
        goTo(Status::Shop, VnShortcutId::Shop);
        break;
    case UnitOverChoice::Compose: goTo(Status::CompositionBaseList, VnShortcutId::Deck); break;
    case UnitOverChoice::Sell:
        // Cleared and saved before goTo(), so that the sale screen does not start with units
        // picked earlier.
        selections().clearSellUnit();
        selections().save();
        goTo(Status::UnitSale, VnShortcutId::Deck);
        break;
    }
}

} // namespace velorn

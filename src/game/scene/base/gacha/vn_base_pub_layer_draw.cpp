// The confirmation of a draw, the draw, and what follows it until the presentation.

#include "engine/gui/button.h"
#include "engine/gui/layout_reader.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/gacha/vn_base_pub_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/hub/vn_shortcut_id.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using PayType = VnGachaEntity::PayType;

constexpr engine::Color kGrey{166, 166, 166};
// Caps the number shown for a draw of several with points, and multiplies the single price into
// the ten-draw price with coins.
constexpr int kTenDraws = 10;
// Becomes the two-digit number in the heading picture's name, so 5 loads gacha_midasi_05.qvp.
constexpr int kTenDrawHeading = 5;
/// The draw that follows the first draw's tutorial balloon.
constexpr VnTutorialEntity::tutoScript kDrawTutorial = 22;

constexpr std::string_view kOneDrawEventLook = "BaseLayout/texture/gacha_btn_long1_iv.qvp";
constexpr std::string_view kTenDrawsEventLook = "BaseLayout/texture/gacha_btn_long10_iv.qvp";
/// A choice that the coins do not pay for, whatever its look.
constexpr std::string_view kUnpaidLook = "BaseLayout/texture/gacha_btn_long_off.qvp";
constexpr std::string_view kSecondaryLook = "kit/button_teal.qvp";
constexpr std::string_view kSecondaryLookPressed = "kit/button_teal_pressed.qvp";
constexpr std::string_view kSecondaryLookOff = "kit/button_teal_off.qvp";

// The result is kept as a number in the selections while the dialog and the draw run, and
// gotoGachaResult turns it back into the screen to open. A new gacha type needs a case here as
// well as in multiButtonEvent.
kVnBaseStatus presentationOf(GachaType type)
{
    switch (type) {
    case GachaType::Premium: return kVnBaseStatus::PremiumDraw;
    case GachaType::Event: return kVnBaseStatus::EventDraw;
    case GachaType::Points: return kVnBaseStatus::PointDraw;
    }
    // Reached only by a value outside the three types above.
    return kVnBaseStatus::None;
}

void setButtonPicture(Widget* button, std::string_view picture)
{
    // A widget that is missing or is not a button is left as it is. The grey picture is passed
    // along with the new one, so a choice that greyOut has switched off still has its grey look
    // after its picture is changed.
    if (auto* pictured = dynamic_cast<gui::Button*>(button))
        pictured->setPictures(picture, {}, kUnpaidLook);
}

/// The draw buttons are the dialog's actions, so the button that closes it takes the look of a secondary one.
void lookSecondary(VnSceneDialogLayer* dialogs)
{
    // The button is looked up in the dialog layer, so this has to run after the dialog has been
    // opened. With no layer or no such button nothing happens.
    if (auto* button = dynamic_cast<gui::Button*>(dialogs ? dialogs->getWidgetByName("yesButton") : nullptr))
        button->setPictures(kSecondaryLook, kSecondaryLookPressed, kSecondaryLookOff);
}

/// Grey, with its labels, and untouchable. The tint alone leaves a gold choice looking gold, so the choice also shows
/// its grey picture.
void greyOut(Widget* button)
{
    if (!button)
        return;
    button->setTouchEnabled(false);
    button->setBright(false);
    button->setColor(kGrey);
    setTint(button, "coinValueLabel", kGrey);
}

} // namespace

// Counts how many draws the balance pays for, then applies the limit: 350 points at a price of 100
// make 3. A price of 0 or less gives 0, through timesOf.
int VnBasePubLayer::multiDrawCount(PayType payType, int points, int coins, int price)
{
    // Tickets and items stay at 0. Their handlers ask for a single draw, for which requestGachas
    // sends 1 without calling this.
    int count = 0;
    if (payType == PayType::GachaPoint)
        count = timesOf(points, price);
    else if (payType == PayType::OmbryCoin)
        count = timesOf(coins, price);
    return std::min(count, VnGachaEntity::kMaxDrawCount);
}

// The confirmation.

void VnBasePubLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender || !baseView())
        return;
    const Gacha* gacha = gachaAt(sender->tag());
    const GroupMaster* master = gacha ? masterOf(*gacha) : nullptr;
    if (!master)
        return;
    // Stored before a dialog opens, and so also when the player turns out to be unable to pay or
    // closes the dialog. It is read once a draw has succeeded; the next press overwrites it.
    selections().presentationStatus = static_cast<int>(presentationOf(master->type));

    // The second button means tickets for a premium gacha and items for an event gacha.
    const bool secondButton = sender->name() == "GachaEventButton2";
    switch (master->type) {
    case GachaType::Premium:
        if (secondButton)
            confirmTickets(*master);
        else
            confirmPremium(*gacha, *master, false);
        break;
    case GachaType::Event:
        // The first button also leads to the item dialog when the gacha takes items but no coins,
        // for example with availableItems at 3 and availableOmbryCoin at -1.
        if (secondButton || (gacha->availableItems >= 0 && gacha->availableOmbryCoin < 0)) {
            confirmItems(*master);
        } else {
            // The price that one draw really costs now, which decides whether the event look is
            // used. With a price of 300, a discount price of 100 and 150 coins the look is on; in
            // the tutorial the discount does not count, so the same coins leave it off.
            const int price = gacha->discountPrice >= 1 && !layout_.tutorial ? gacha->discountPrice : master->price;
            confirmPremium(*gacha, *master, balances().coins >= price);
        }
        break;
    case GachaType::Points: confirmPoints(*master); break;
    }
}

// Chooses between two layouts. A discount price of 1 or more opens the discount dialog, except in
// the tutorial, which stays with the plain one and the full price.
void VnBasePubLayer::confirmPremium(const Gacha& gacha, const GroupMaster& master, bool eventLook)
{
    const int coins = balances().coins;
    if (gacha.discountPrice >= 1 && !layout_.tutorial) {
        Widget* dialog = createDiscountGachaOmbryDialog(coins, gacha.price, gacha.discountPrice, eventLook);
        // This layout brings its own closing button, so it is found inside the dialog and handed
        // over with it, whereas the plain dialog below gets its button from the dialog layer.
        Widget* close = getButtonByDialog(dialog);
        // The caption is drawn twice, as a shadow and as white text, so both labels must get the
        // same words.
        setText(close, "btn_label_shadow", message("TXT_EDIT_BT_CANCAL"));
        setText(close, "btn_label_white", message("TXT_EDIT_BT_CANCAL"));
        getView()->openDialogWithWidget(nullptr, dialog, close, nullptr);
        return;
    }
    Widget* dialog = createGachaOmbryDialog(coins, master.price, eventLook);
    getView()->openAttentionDialog({}, {}, closeCommand_, dialog, message("TXT_EDIT_BT_CANCAL"),
                                   eventLook || !layout_.tutorial);
    lookSecondary(getView()->getDialogLayer());
}

void VnBasePubLayer::confirmTickets(const GroupMaster& master)
{
    const int tickets = balances().tickets;
    // A ticket cost of 0 or less is treated as not payable, so a gacha without a ticket price gets
    // the refusal however many tickets are held.
    if (master.gachaTicket >= 1 && tickets >= master.gachaTicket) {
        getView()->openYesNoDialog({}, message("GAME_MESS_0085", master.gachaTicket, tickets), ticketCommand_, nullptr,
                                   message("GAME_WORD_OK"), message("TXT_EDIT_BT_CANCAL"));
    } else {
        getView()->openAttentionDialog({}, message("GAME_MESS_0087", tickets), closeCommand_, nullptr,
                                       message("GAME_WORD_OK"));
    }
}

void VnBasePubLayer::confirmItems(const GroupMaster& master)
{
    // An item cost text that says too little yields zeros, and the check for a cost below 1 then
    // turns it into the refusal instead of a free draw.
    const auto [itemId, cost] = itemCostOf(master);
    const int owned = ownedItems(itemId);
    const std::string name = itemName(itemId);
    if (cost < 1 || owned < cost) {
        getView()->openAttentionDialog(message("GAME_MESS_0174", name, name, owned), closeCommand_, nullptr,
                                       message("GAME_WORD_OK"));
    } else {
        getView()->openYesNoDialog(message("GAME_MESS_0171", name, cost, name, owned), itemCommand_, nullptr,
                                   message("GAME_WORD_OK"), message("TXT_EDIT_BT_CANCAL"));
    }
}

void VnBasePubLayer::confirmPoints(const GroupMaster& master)
{
    const int points = balances().points;
    // Past this check the price is at least 1 and the points cover one draw, so the count for
    // several below is at least 1.
    if (master.price < 1 || points < master.price) {
        getView()->openAttentionDialog(message("GAME_MESS_0084", points), closeCommand_, nullptr,
                                       message("GAME_WORD_OK"));
        return;
    }
    Widget* dialog = gui::loadLayout("BaseLayout/gacha_free_dialog.qvs");
    Widget* panel = gui::find(dialog, "PanelDialog");
    Widget* one = gui::find(panel, "ButtonGacha1");
    setNumber(one, "AtlasLabelGachaPtOne", master.price);
    bindDrawButton(panel, "ButtonGacha1", &VnBasePubLayer::onConfNormalGachaDialogOne);
    // With 1250 points at a price of 100, 12 draws are affordable but 10 are shown, costing 1000;
    // with 350 points it is 3 for 300. The request works out its count again in multiDrawCount
    // with kMaxDrawCount as its limit, so the two limits must agree for the dialog to show what is
    // sent.
    const int times = std::min(timesOf(points, master.price), kTenDraws);
    Widget* several = gui::find(panel, "ButtonGacha2");
    setNumber(several, "AtlasLabelGachaNumMulti", times);
    setNumber(several, "AtlasLabelGachaPtMulti", times * master.price);
    bindDrawButton(panel, "ButtonGacha2", &VnBasePubLayer::onConfNormalGachaDialogMulti);
    setText(panel, "AtlasLabelHaveGachaPt", message("GAME_PARAM_INT_C_S", points));
    getView()->openAttentionDialog({}, {}, closeCommand_, dialog, message("TXT_EDIT_BT_CANCAL"), true);
    lookSecondary(getView()->getDialogLayer());
}

Widget* VnBasePubLayer::createGachaOmbryDialog(int coins, int price, bool eventLook)
{
    Widget* dialog = gui::loadLayout("BaseLayout/gacha_ombry_dialog.qvs");
    if (Widget* panel = gui::find(dialog, "PanelDialog"))
        fillCoinDrawButtons(panel, coins, price, price * kTenDraws, eventLook, layout_.tutorial);
    return dialog;
}

// With a price of 300 and a discount price of 100, the single draw shows 100 and the ten draws
// show 3000.
Widget* VnBasePubLayer::createDiscountGachaOmbryDialog(int coins, int gachaPrice, int discountPrice, bool eventLook)
{
    Widget* dialog = gui::loadLayout("BaseLayout/gacha_ombry_dialog2.qvs");
    Widget* panel = gui::find(dialog, "Dialog/backPanel/PanelDialog_0");
    if (!panel)
        return dialog;
    setText(panel, "Label_19", message("GAME_MESS_0173", message("SYS_NAME_OMBRYCOIN"), gachaPrice, discountPrice));
    // The discount is for a single draw, and is never offered during the tutorial.
    fillCoinDrawButtons(panel, coins, discountPrice, gachaPrice * kTenDraws, eventLook, false);
    return dialog;
}

// The two choices treat a lack of coins differently. With 200 coins against prices of 300 and
// 3000, the single draw stays pressable and leads to the question about buying coins, while the
// ten draws are greyed out.
void VnBasePubLayer::fillCoinDrawButtons(Widget* panel, int coins, int onePrice, int tenPrice, bool eventLook,
                                         bool tutorial)
{
    // Which handler is bound here is the only check of the coins before a single draw;
    // requestGachas does not compare the balance with the price.
    Widget* one = gui::find(panel, "ButtonGacha1");
    if (coins < onePrice)
        onTouch(one, {}, [this](Widget* sender, gui::Event event) { confBuyButtonEvent(sender, event); });
    else
        bindDrawButton(panel, "ButtonGacha1", &VnBasePubLayer::onConfOmbryCoinGachaDialogOne);
    setNumber(one, "coinValueLabel", onePrice);
    if (eventLook)
        setButtonPicture(one, kOneDrawEventLook);
    if (tutorial)
        VnWidgetFactory::setTutorialButonAnimation(one, true);

    Widget* ten = gui::find(panel, "ButtonGacha2");
    setPicture(ten, "kai", formatText("BaseLayout/texture/gacha_midasi_%02d.qvp", kTenDrawHeading));
    setNumber(ten, "coinValueLabel", tenPrice);
    // The tutorial allows the single draw only, so the ten draws are switched off there even when
    // the coins would cover them.
    if (coins < tenPrice || tutorial)
        greyOut(ten);
    else
        bindDrawButton(panel, "ButtonGacha2", &VnBasePubLayer::onConfOmbryCoinGachaDialogMulti);
    if (eventLook)
        setButtonPicture(ten, kTenDrawsEventLook);
    setNumber(panel, "AtlasLabelHaveGachaPt", coins);
}

Widget* VnBasePubLayer::getButtonByDialog(Widget* dialog)
{
    return gui::findOptional(dialog, "Dialog/backPanel/blank_btn_left/yesButton");
}

// The dialog's buttons.

void VnBasePubLayer::bindDrawButton(Widget* dialog, std::string_view name,
                                    void (VnBasePubLayer::*handler)(Widget*, gui::Event))
{
    // The callback holds a plain pointer to this layer, so the layer must still exist whenever the
    // button can be touched.
    onTouch(dialog, name, [this, handler](Widget* sender, gui::Event event) { (this->*handler)(sender, event); });
}

// Shared by the four draw buttons, which differ only in how they pay and whether they draw
// several. A press switches both choices off at once, so a second finger cannot start another
// draw; a cancelled press gives them back, and a completed one sends the draw.
void VnBasePubLayer::onDialogDrawButton(Widget* sender, gui::Event event, bool paid, PayType payType, bool multi)
{
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    if (!dialogs)
        return;
    Widget* buttons[] = {dialogs->getWidgetByName("ButtonGacha1"), dialogs->getWidgetByName("ButtonGacha2")};
    switch (event) {
    case gui::Event::Began:
        // Only those that could be pressed come back on a cancel.
        pressedDrawButtons_.clear();
        // A greyed-out choice is already untouchable and is not recorded, so a cancel cannot bring
        // it to life. The button being pressed is switched off too; the code relies on its touch
        // still reporting how it ends.
        for (Widget* button : buttons) {
            if (button && button->isTouchEnabled()) {
                button->setTouchEnabled(false);
                pressedDrawButtons_.emplace_back(button);
            }
        }
        break;
    case gui::Event::Cancelled:
        for (const engine::Ref<Widget>& button : pressedDrawButtons_)
            button->setTouchEnabled(true);
        pressedDrawButtons_.clear();
        break;
    case gui::Event::Ended:
        // The list is emptied without switching the buttons on again, so neither can send a second
        // draw while the dialog is still there.
        pressedDrawButtons_.clear();
        // The draw is requested before the dialog layer is told of the OK, while the dialog and
        // its sender are still in place.
        requestGachas(paid, payType, multi);
        dialogs->callbackOK(sender, gui::Event::Ended);
        break;
    default: break;
    }
}

void VnBasePubLayer::onConfNormalGachaDialogOne(Widget* sender, gui::Event event)
{
    onDialogDrawButton(sender, event, false, PayType::GachaPoint, false);
}

void VnBasePubLayer::onConfNormalGachaDialogMulti(Widget* sender, gui::Event event)
{
    onDialogDrawButton(sender, event, false, PayType::GachaPoint, true);
}

void VnBasePubLayer::onConfOmbryCoinGachaDialogOne(Widget* sender, gui::Event event)
{
    onDialogDrawButton(sender, event, true, PayType::OmbryCoin, false);
}

void VnBasePubLayer::onConfOmbryCoinGachaDialogMulti(Widget* sender, gui::Event event)
{
    onDialogDrawButton(sender, event, true, PayType::OmbryCoin, true);
}

void VnBasePubLayer::confBuyButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // Shown when the coins do not cover a single draw; agreeing runs buyCommand_, not a draw.
    getView()->openYesNoDialog({}, message("GAME_MESS_0088", balances().coins), buyCommand_, nullptr,
                               message("GAME_WORD_OK"), message("TXT_EDIT_BT_CANCAL"));
}

void VnBasePubLayer::onConfPayGachaDialogYes()
{
    requestGachas(true, PayType::OmbryCoin, false);
}

void VnBasePubLayer::onConfTicketGachaDialogYes()
{
    // Tickets, like items, are spent on one draw per confirmation, whatever the number held.
    requestGachas(true, PayType::Ticket, false);
}

void VnBasePubLayer::onConfItemGachaDialogYes()
{
    requestGachas(true, PayType::Item, false);
}

void VnBasePubLayer::onConfBuyGachaDialogYes()
{
    if (VnBaseSceneView* view = baseView()) {
        view->setShortcutCurrentButton(VnShortcutId::Shop);
        view->message_shortcut(VnShortcutId::Shop);
    }
}

void VnBasePubLayer::onConfNormalGachaDialogNo()
{
    // Closing the dialog without a draw must not open a way out of the tutorial, so the home
    // button is switched off again.
    if (layout_.tutorial) {
        if (VnHubMainLayer* main = hubMainLayer())
            main->enableHomeButton(false);
    }
}

void VnBasePubLayer::onDrawErrorGachaDialog()
{
    openScreen(kVnBaseStatus::GachaMenu);
}

// The draw.

void VnBasePubLayer::requestGachas(bool paid, PayType payType, bool multi)
{
    // The entity's flags are set before the checks below, so they change even when no request is
    // sent.
    auto& gachas = entity<VnGachaEntity>();
    gachas.paid = paid;
    gachas.setisTreasure(false);
    // The gacha comes from the carousel's current button, not from the dialog, so that button must
    // still be the one for which the dialog was opened.
    const Gacha* gacha = layout_.current ? gachaAt(layout_.current->tag()) : nullptr;
    const GroupMaster* master = gacha ? masterOf(*gacha) : nullptr;
    if (!master || !baseModel())
        return;
    const Balances held = balances();
    const int count = multi ? multiDrawCount(payType, held.points, held.coins, master->price) : 1;
    selections().gachaGroupId = master->gachaGroupId;
    // Has to be set before the answer can arrive, since onDrawAnswer ignores an answer while no
    // draw is marked as under way.
    drawing_ = true;
    baseModel()->requestGachaGacha(master->gachaGroupId, master->id, count, payType);
    setHandlingBackKey(true);
}

void VnBasePubLayer::updateObserver(engine::Object* subject)
{
    // A draw passes through here in steps: its own answer, then the tutorial list if one was asked
    // for, then the unit list, which opens the presentation. The drawing_ flag ties the steps
    // together.
    switch (answeredApi(subject)) {
    case VnAPI::GachaList:
        loadBGImage();
        setupGachaButtons();
        break;
    case VnAPI::GachaDraw: onDrawAnswer(); break;
    case VnAPI::TutorialList:
        // The same lists can be answered when no draw is under way; without the flag such an
        // answer would ask for the units needlessly.
        if (drawing_ && baseModel())
            baseModel()->requestUnitList();
        break;
    case VnAPI::UnitList:
        // Tests and clears the flag in one step, so a further unit list does not open the
        // presentation a second time.
        if (std::exchange(drawing_, false))
            gotoGachaResult();
        break;
    default: break;
    }
}

// Takes the new balances from the answer and asks for the lists that the presentation needs. The
// tutorial list is requested only while the draw's tutorial is unfinished; afterwards the unit
// list is requested directly, which shortens the chain by one answer.
void VnBasePubLayer::onDrawAnswer()
{
    if (!drawing_)
        return;
    const auto& gachas = entity<VnGachaEntity>();
    // On an error the flag is cleared so that later lists open nothing, and the return leaves the
    // balances as they were. Closing the message reopens the gacha menu.
    if (gachas.getDrawErrorFromResult() >= 1) {
        drawing_ = false;
        getView()->openAttentionDialog(message("NOT_FOUND_GACHA_ERROR"), drawErrorCommand_, nullptr, {}, true);
        return;
    }
    // Every draw asks for the tutorials, as the first one ends a tutorial.
    if (!entity<VnTutorialEntity>().isFinishedSoloTutorial(kDrawTutorial))
        model()->requestTutorialList();
    else if (baseModel())
        baseModel()->requestUnitList();

    VnUserEntity& user = VnGameManager::getInstance().getUserEntity();
    const VnGachaEntity::OmbryCoins left = gachas.getOmbryCoinsFromResult();
    // The amount spent is the old total less what is left: 3000 coins before, with 500 free and
    // 2200 paid left, report 300. This must come before the setters below, which overwrite the old
    // balance.
    VnDevice::promoTrackOmbryCoin("gacha_exec", balances().coins - (left.free + left.pay));
    // The answer carries what is left, not what was spent, so the balances are replaced and
    // nothing is subtracted here.
    user.setFreeGold(left.free);
    user.setPayGold(left.pay);
    user.setGachaPoint(gachas.getGachaPointFromResult());
}

void VnBasePubLayer::gotoGachaResult()
{
    // Opens the screen chosen when the gacha button was pressed. The status is reset only after it
    // has been read, so that it does not linger past this draw.
    openScreen(static_cast<kVnBaseStatus>(selections().presentationStatus));
    selections().presentationStatus = 0;
}

} // namespace velorn

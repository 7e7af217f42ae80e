/*
 * Runs a shop of three tabs: coin purchases, an exchange of souls for rewards, and more room in
 * the unit box. The contents of all three are built on entry and stay alive; changing the tab only
 * moves or switches them, so the building has to come before the first change of tab. Purchases
 * have a layer of their own, while the other two send requests whose answers come back through
 * `updateObserver`. After a success they request the user data again, because prices and buttons
 * are judged by the balances held there.
 */
#include "game/scene/base/home/vn_base_headquarters_shop_buy_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/home/reward_text.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/overlay/vn_purchase_product_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>
#include <utility>

namespace velorn {
namespace {

// Also the tab numbers that `onEnter` accepts; another number falls back to the purchase tab.
constexpr VnShopTabId kTabs[] = {VnShopTabId::Purchase, VnShopTabId::Exchange, VnShopTabId::UnitBox};
constexpr int kHeaderZ = 10;
constexpr float kHoldSeconds = 0.5f;

/// The unit box's panel shrinks on a screen that is wider than this share of its height.
constexpr float kWidestShape = 0.6f;
constexpr float kTabBarRoom = 80;
constexpr float kUnitBoxDrop = 100;
constexpr int kShownExpansion = 5;
// The one error code of the unit box that leads to an offer to buy coins.
constexpr int kTooFewCoins = 170001;

const VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

std::string tabName(VnShopTabId tab)
{
    // The number in a button's name is the tab's own: a tab numbered 2 has "Button_2".
    return formatText("Button_%d", static_cast<int>(tab));
}

int priceOf(const VnExchangeEntity::Exchange& offer)
{
    // Only the first cost counts, and an offer without any is priced at 0.
    return offer.cost.empty() ? 0 : offer.cost.front().num;
}

} // namespace

void VnBaseHeadquartersShopBuyLayer::onEnter()
{
    root_ = addHeader(kPlainHeader, message("GAME_WORD_SHOP"), {}, kHeaderZ);
    if (!root_)
        return;
    setupTabs();
    purchase_ = createWithView<VnPurchaseProductSceneLayer>(getView());
    addChild(purchase_);
    setupUnitBox();

    // Reads the requested tab and resets it in one step, so the request holds for one visit. The
    // next entry starts on the purchase tab unless a tab has been requested again.
    const auto asked =
        static_cast<VnShopTabId>(std::exchange(selections().selectedTabShop, static_cast<int>(VnShopTabId::Purchase)));
    changeTab(std::ranges::count(kTabs, asked) > 0 ? asked : VnShopTabId::Purchase);
    showTicker("SHORTCUT_MSG_SHOP");
    // The offers are requested on every entry, whichever tab is open, and fill their list when the
    // answer comes.
    cbReloadExchange();
}

void VnBaseHeadquartersShopBuyLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

void VnBaseHeadquartersShopBuyLayer::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::ShopMaxUnitExtend: onUnitBoxAnswer(); break;
    case VnAPI::ExchangeList: showOffers(); break;
    case VnAPI::ExchangeDo: onExchangeAnswer(); break;
    case VnAPI::UserData:
        // User data also follows a growth of the unit box. The flag tells the exchange apart from
        // that, and clearing it here keeps the announcement to one.
        if (std::exchange(exchanged_, false))
            announceExchange();
        break;
    default: break;
    }
}

// The tabs.

void VnBaseHeadquartersShopBuyLayer::setupTabs()
{
    Widget* tabs = VnWidgetFactory::createShopTab();
    const Widget* header = root_->find("entryPanel");
    const Widget* line = gui::find(tabs, "cromLine");
    // Stopping here leaves the screen without an exchange list, which is why `showOffers` tests
    // for one.
    if (!header || !line)
        return;
    deployAdjustEntryPanel(tabs);
    // Moves the tabs below the header: from y 900 to 780 with a header 120 high. The list and the
    // background take their measures from this y, so it has to be settled first.
    tabs->setY(tabs->position().y - header->size().height);
    setupGeneralTab(tabs, 0);
    root_->addWidget(tabs);

    gui::ListView* list = setupListView(tabs->position().y - line->size().height / 2);
    // `showOffers` makes its cells from this model, so it is set before the first answer can
    // arrive.
    list->setItemModel(gui::loadLayout("BaseLayout/exchange_list_cell.qvs"));
    root_->addWidget(list);
    setupSlider(root_);

    if (Widget* background = gui::loadLayout("BaseLayout/shop_bg.qvs")) {
        // Anchored at its top left corner, so that it hangs down from the tabs. It is a child of
        // this layer and not of `root_`, hence the y of `root_` is added.
        background->setAnchor({0, 1});
        background->setPosition({0, tabs->position().y + root_->position().y});
        addChild(background);
    }
}

void VnBaseHeadquartersShopBuyLayer::tabButtonEvent(Widget* sender, gui::Event event)
{
    if (event == gui::Event::Ended)
        changeTab(static_cast<VnShopTabId>(sender->tag()));
}

void VnBaseHeadquartersShopBuyLayer::changeTab(VnShopTabId tab)
{
    tab_ = tab;
    // The open tab's own button is locked and the other two are freed.
    for (const VnShopTabId each : kTabs)
        setUsable(root_, tabName(each), each != tab);
    // Out of the way, and not removed, so that a purchase under way still finds it.
    purchase_->setY(tab == VnShopTabId::Purchase ? 0 : VnDevice::getVisibleSize().height);
    // Both contents are set on every change, so the one that is left is switched off in the same
    // pass. The slider belongs to the exchange list and goes with it.
    enableWidget(unitBox_, {}, tab == VnShopTabId::UnitBox);
    enableWidget(currentListView(), {}, tab == VnShopTabId::Exchange);
    if (tab == VnShopTabId::Exchange)
        changeInvisibleSlider();
    else
        disableWidget(slider(), {});
}

// The unit box.

void VnBaseHeadquartersShopBuyLayer::setupUnitBox()
{
    unitBox_ = root_->addLayout("BaseLayout/unitExpansionPanel.qvs");
    if (!unitBox_)
        return;
    resizeScreenAdjust(unitBox_, kTabBarRoom);
    const engine::Size screen = VnDevice::getVisibleSize();
    // On a screen of 900 by 1200 the limit is 720, so the panel is scaled by 720 / 900 = 0.8. A
    // screen of 640 by 1136 has a limit of about 682 and takes the other branch.
    const bool isWide = screen.width > screen.height * kWidestShape;
    if (isWide)
        unitBox_->setScale(kWidestShape * screen.height / screen.width);
    else
        VnSnapTool::adjustScreen(unitBox_);
    // Placed after scaling, since the place depends on the final size. The shift that follows is
    // relative to this place and would be lost if it came first.
    VnSnapTool::deployWithinScreen(unitBox_, VnSnapTool::PLACE::Centre);
    unitBox_->setY(unitBox_->position().y - kUnitBoxDrop - (isWide ? kShortcutBarHeight : 0));

    onRelease(unitBox_, "blank_btn1/button", [this] {
        getView()->openYesNoDialog(message("GAME_WORD_CONFIRMATION"), message("GAME_MESS_0036"),
                                   makeCommand([this] { cbUnitExpandOK(); }));
    });
    onRelease(unitBox_, "blank_btn2/button", [this] {
        // Set before the shop is opened again, because `onEnter` reads it. The new screen then
        // shows the unit box with its current size, ready for another growth.
        selections().selectedTabShop = static_cast<int>(VnShopTabId::UnitBox);
        openScreen(kVnBaseStatus::Shop);
    });
    onRelease(unitBox_, "blank_btn3/button", [this] { changeTab(VnShopTabId::Purchase); });
    setUnitExtendWidget(false);
}

void VnBaseHeadquartersShopBuyLayer::setUnitExtendWidget(bool done)
{
    const int size = user().getMaxUnit();
    const int limit = user().getUnitExtendedLimit();
    const int price = user().getUnitExtendedPrice();
    const int owned = static_cast<int>(entity<VnDigUnitEntity>().getUnitList().size());
    // Paid and free coins are added together: 30 and 70 are enough for a price of 100.
    const bool affordable = user().getPayGold() + user().getFreeGold() >= price;

    // At most one of the three buttons is on: grow, go on after a growth, or buy coins. When the
    // box is at its limit and the coins would do, none is.
    enableWidget(unitBox_, "blank_btn1", !done && affordable && size != limit);
    enableWidget(unitBox_, "blank_btn2", done);
    enableWidget(unitBox_, "blank_btn3", !done && !affordable);
    showWidget(unitBox_, "resultPanel", done);
    if (!done) {
        // Written beforehand: the result shows them once the box has grown.
        setNumber(unitBox_, "srcValueLabel", size);
        // A box of 50 gets 55 here. The call after a growth skips this block, so both numbers
        // still tell of the step just taken.
        setNumber(unitBox_, "dstValueLabel", size + kShownExpansion);
    }
    if (!affordable)
        setText(unitBox_, "messageLabel", message("GAME_MESS_0041"));
    else if (done)
        setText(unitBox_, "messageLabel", message("GAME_MESS_0042"));
    else if (size == limit)
        setText(unitBox_, "messageLabel", message("GAME_MESS_0044", size, limit, owned, size));
    else
        setText(unitBox_, "messageLabel",
                message("GAME_MESS_0043", price, user().getUnitExtendedNum(), size, limit, owned, size));
}

void VnBaseHeadquartersShopBuyLayer::cbUnitExpandOK()
{
    // The answer arrives in `onUnitBoxAnswer`.
    model()->requestUserShopMaxUnitExtend();
}

void VnBaseHeadquartersShopBuyLayer::onUnitBoxAnswer()
{
    const int error = user().getErrorCode();
    // Too few coins leads to the purchase offer and leaves the panel as it was. Other errors fall
    // through and draw the panel as not done.
    if (error == kTooFewCoins) {
        getView()->openYesNoDialog(message("GAME_MESS_0037"), makeCommand([this] { cbBuyOmbryCoinOK(); }), nullptr,
                                   message("GAME_WORD_PURCHASE"), message("GAME_WORD_RETURN"));
        return;
    }
    setUnitExtendWidget(error == 0);
    // Requested only after a success, when the coins and the size of the box have changed.
    if (error == 0)
        baseModel()->requestUserData();
}

// The exchange.

void VnBaseHeadquartersShopBuyLayer::cbReloadExchange()
{
    model()->sendHttpRequest(VnEntityId::Exchange, VnAPI::ExchangeList);
}

void VnBaseHeadquartersShopBuyLayer::showOffers()
{
    gui::ListView* list = currentListView();
    if (!list)
        return;
    // The old cells go first, since an answer brings the whole list and not just the changes.
    list->removeAllItems();
    for (const Offer& offer : entity<VnExchangeEntity>().exchanges)
        showOffer(list->addModelItem(), offer);
    list->arrange();
    // The answer may come while another tab is open, and refreshing the slider then could bring it
    // up over that tab.
    if (tab_ == VnShopTabId::Exchange)
        changeInvisibleSlider();
}

void VnBaseHeadquartersShopBuyLayer::showOffer(Widget* cell, const Offer& offer)
{
    const Reward& product = offer.product;
    setText(cell, "nameLabel", rewardName(product) + " " + message("GAME_PARAM_X_INT", product.num));
    setText(cell, "havePointLabel", VnStringTool::makeDigitString(priceOf(offer)));
    setPicture(cell, "ImageIconMini", "item_icon/item_legacysoul.qvp");
    VnWidgetFactory::setRewardImage(gui::find(cell, "ImageIcon"), product);
    if (product.type == REWARD_TYPE::Unit) {
        // Only units have a detail screen, so other products get no hold action. The id is copied
        // into the action, which outlives this call.
        onTapOrHold(cell, "ImageIcon", kHoldSeconds, HoldReach::HalfTheWidget, {}, [this, id = product.id] {
            selections().selectDetailUnitMasterId = id;
            selections().save();
            openScreen(kVnBaseStatus::DetailFromShop);
        });
    }

    // With a price of 300 and 120 souls, 180 are missing: the label shows 180 and the button is
    // locked. With exactly 300 souls nothing is missing and the offer can be taken.
    const int missing = priceOf(offer) - user().getLegacySoul();
    // Tested before the price, so that a single offer already taken reads as obtained however many
    // souls the player has.
    if (offer.isOnce && offer.isDone) {
        setText(cell, "remainLabel", message("GAME_WORD_OBTAINED"));
        setPicture(cell, "background", "BaseLayout/texture/mail_base_panel_gray.qvp");
        disableWidget(cell, "receiveButton");
    } else if (missing > 0) {
        setText(cell, "remainLabel", message("GAME_WORD_TRACE") + VnStringTool::makeDigitString(missing));
        setUsable(cell, "receiveButton", false);
    } else {
        setText(cell, "remainLabel", message(offer.isOnce ? "GAME_WORD_EXCHANGE_OK" : "GAME_WORD_EXCHANGE_MULTIPLE"));
        // The offer is copied, because the entity's list may be replaced while the cell is still
        // waiting for a tap.
        onRelease(cell, "receiveButton", [this, offer] { confirmExchange(offer); });
    }
}

void VnBaseHeadquartersShopBuyLayer::confirmExchange(const Offer& offer)
{
    // The choice is left on the entity, since the request after the confirmation names only the
    // API. After a refusal it stays there until the next offer is tapped.
    entity<VnExchangeEntity>().selectId = offer.id;
    getView()->openYesNoDialog(message("GAME_WORD_RECEIPT_CONFIRMATION"),
                               message("GAME_MESS_0056", priceOf(offer), rewardName(offer.product), offer.product.num),
                               makeCommand([this] { cbExchangeConfirmYes(); }), nullptr, message("GAME_WORD_EXCHANGE"),
                               message("TXT_EDIT_BT_CANCAL"));
}

void VnBaseHeadquartersShopBuyLayer::cbExchangeConfirmYes()
{
    model()->sendHttpRequest(VnEntityId::Exchange, VnAPI::ExchangeDo);
}

void VnBaseHeadquartersShopBuyLayer::onExchangeAnswer()
{
    using Status = VnExchangeEntity::Status;
    const auto& exchange = entity<VnExchangeEntity>();
    const auto refuse = [this](std::string_view key) { getView()->openAttentionDialog(message(key), nullptr); };
    switch (exchange.status) {
    case Status::Done:
        // A new unit makes the stored unit list out of date, so it is marked for an update.
        if (exchange.reward.type == REWARD_TYPE::Unit)
            selections().rememberNeedUpdateKindSave(NeedUpdateKind::UnitList);
        // Set before the request, because the success is announced only when the user data has
        // arrived. The refusals below leave it unset and speak at once.
        exchanged_ = true;
        baseModel()->requestUserData();
        break;
    case Status::NotOffered: refuse("GAME_MESS_0059"); break;
    case Status::TooFewSouls: refuse("GAME_MESS_0057"); break;
    case Status::NoRoom: refuse("GAME_MESS_0058"); break;
    default: break;
    }
}

void VnBaseHeadquartersShopBuyLayer::announceExchange()
{
    const Reward& reward = entity<VnExchangeEntity>().reward;
    // The offers are loaded again after the message, whichever of the two callbacks runs. By then
    // the new balance has arrived, so `showOffer` works out the missing souls from it and a single
    // offer just taken can show as obtained.
    const auto reload = [this] { cbReloadExchange(); };
    getView()->openAttentionDialog(message("GAME_MESS_0060", rewardName(reward), reward.num),
                                   makeCommand(reload, reload));
}

} // namespace velorn

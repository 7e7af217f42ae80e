/*
 * Runs the currency shop in two stages under one GUI root: a form for the month of birth while
 * none is registered, then the list of products. Taps send requests through the model, and the
 * answers come back to updateObserver(), which takes the next step: the form gives way to the
 * list, the list gets its rows, or the selected purchase starts. allowance_, worked out from the
 * user entity, decides which rows can be bought and whether a purchase is confirmed first. root_
 * is null once the shop has closed, and late answers are then ignored.
 */
#include "game/ui/overlay/vn_purchase_product_scene_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/text_editor.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "game/platform/vn_device.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <charconv>

namespace velorn {
namespace {

using PLACE = VnSnapTool::PLACE;

/// Ahead of everything but the overlays.
constexpr int kTouchPriority = overlay_priority::kDialog + 1;

/// What the server reports before the birth has been registered.
constexpr std::string_view kNoBirth = "NONE";
constexpr int kEarliestYear = 1900;
constexpr int kMonths = 12;
constexpr int kYearDigits = 4;
constexpr int kMonthDigits = 2;
/// The labels change once the editor has gone.
constexpr float kEditDelay = 0.1f;
constexpr float kFormDrop = 80;
/// On a screen wider than this, for its height, the form shrinks to fit.
constexpr float kWidestShape = 0.6f;

/// Taken by the status bar, the header and the shop's tabs, or by the pop-up's header.
constexpr float kRoomAboveList = 320;
constexpr float kRowGap = 20;
constexpr float kSliderInset = 40;

VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

/// 0 for a text that does not start with one.
int leadingNumber(std::string_view text)
{
    // from_chars() leaves the number untouched when it fails, so the 0 stands for "abc" and also
    // for a value too large for an int. "07" gives 7, and "12a" gives 12.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void setHeight(Widget& widget, float height)
{
    widget.setSize({widget.size().width, height});
}

void showProduct(Widget* row, const VnChargeProductInfo& product)
{
    setText(row, "Label_Name", product.title);
    setNumber(row, "Label_Price", product.price);
    setNumber(row, "Label_Count", product.paidAmount);
    setText(row, "Label_Bonus", message("GAME_MESS_0116", product.freeAmount));
    enableWidget(row, "Label_Bonus", !VnGameManager::getInstance().isUnderReview());
    setPicture(row, "Image_Icon", "item_icon/item_ombrycoin.qvp");
}

} // namespace

VnPurchaseProductSceneLayer* VnPurchaseProductSceneLayer::openPopUp(VnSceneLayer& screen, int z, bool withReturnButton)
{
    // Set before addChild(), because on a running screen that brings onEnter(), which asks
    // isPopUp() whether to build the header and the close button.
    screen.entity<VnFllowEntity>().shopPopUp = true;
    auto* shop = createWithView<VnPurchaseProductSceneLayer>(screen.getView());
    shop->setEnableReturnButton(withReturnButton);
    screen.addChild(shop, z);
    return shop;
}

// The date is read once, so that all checks of the form measure against the same month.
VnPurchaseProductSceneLayer::VnPurchaseProductSceneLayer() : now_(today()) {}

VnPurchaseProductSceneLayer::YearMonth VnPurchaseProductSceneLayer::today()
{
    const std::int64_t now = VnGameManager::getInstance().getServerTime();
    return {leadingNumber(VnDateTool::dateFromTimeStampWithFormat(now, "%Y")),
            leadingNumber(VnDateTool::dateFromTimeStampWithFormat(now, "%m"))};
}

bool VnPurchaseProductSceneLayer::isPopUp() const
{
    return entity<VnFllowEntity>().shopPopUp;
}

// While a demo layer exists, select_product() and openLegalPage() return without doing anything.
bool VnPurchaseProductSceneLayer::isStoryPlaying() const
{
    return getView()->getDemoLayer() != nullptr;
}

void VnPurchaseProductSceneLayer::onEnter()
{
    if (user().getBirth().empty() || user().getBirth() == kNoBirth) {
        setupBirthInput();
    } else {
        // Worked out before the list is requested, because correctPurchaseList() locks rows by the
        // allowance as soon as the answer is in.
        correctUserPurchaseInfo();
        setupProductList();
    }
    // Both commands are made whichever stage comes first, since the form later gives way to the
    // list without another onEnter().
    setupCommand();
}

void VnPurchaseProductSceneLayer::setupCommand()
{
    VnSceneView* view = getView();
    if (!view || !view->getDialogLayer())
        return;
    // The handlers capture this, so finishCommand() has to unregister them when the shop leaves.
    // The limit question gets no handler for a no: declining simply leaves the purchase
    // unrequested.
    birthCommand_ = VnDialogCommand::create(
        this, [this] { onBirthDialogOK(); }, [this] { onBirthDialogNG(); });
    limitCommand_ = VnDialogCommand::create(this, [this] { onInfancyOK(); });
    view->registerCommand(birthCommand_);
    view->registerCommand(limitCommand_);
}

void VnPurchaseProductSceneLayer::finishCommand()
{
    if (VnSceneView* view = getView()) {
        view->unregisterCommand(birthCommand_);
        view->unregisterCommand(limitCommand_);
    }
    birthCommand_ = nullptr;
    limitCommand_ = nullptr;
}

void VnPurchaseProductSceneLayer::onExit()
{
    // A pop-up that the player has closed comes here a second time.
    if (!root_)
        return;
    // root_ is already null while the child is being removed. That marks the shop as closed for
    // updateObserver() and for a second onExit(). list_ lies under this root, so its pointer must
    // go as well.
    removeChild(std::exchange(root_, nullptr));
    list_ = nullptr;
    if (VnSceneView* view = getView()) {
        // The web layer belongs to the view and may outlive the shop, which openLegalPage() made
        // its listener.
        if (VnWebSceneLayer* web = view->getWebLayer())
            web->setListener(nullptr);
    }
    finishCommand();
}

void VnPurchaseProductSceneLayer::onTouchExit()
{
    setVisible(false);
    setTouchEnabled(false);
    // The callback runs while the root and the commands still exist. It must not destroy the shop,
    // because onExit() is called on it afterwards.
    if (onClosed)
        onClosed();
    onExit();
}

// Both stages start here. Replacing the whole root is what takes the birth form away when the list
// is set up.
void VnPurchaseProductSceneLayer::setupUILayer()
{
    removeChild(root_);
    root_ = VnUILayer::createIn(*this);
    root_->setTouchPriority(kTouchPriority);
}

void VnPurchaseProductSceneLayer::setupHeader(bool needsReturnButton)
{
    if (!isPopUp())
        return;
    Widget* header = VnSnapTool::snap(root_->addLayout("dig_layout/digShopPanel.qvs"), PLACE::Top);
    // Paid and free currency appear as one sum, so 300 and 50 show as 350. correctPurchaseList()
    // refreshes the same label later.
    setNumber(header, "stoneValueLabel", user().getPayGold() + user().getFreeGold());
    onRelease(header, "returnButton", [this] { onTouchExit(); });
    enableWidget(header, "returnButton", needsReturnButton);
}

void VnPurchaseProductSceneLayer::updateObserver(engine::Object* subject)
{
    if (!root_)
        return;
    // The text editor reports through the same observer as the server, so the subject may be a
    // typed text instead of an answer.
    if (const std::string* typed = ted::textOf(subject))
        takeEditedText(*typed);

    switch (answeredApi(subject)) {
    case VnAPI::UserData:
        // The allowance comes first, because the rows are locked according to it.
        correctUserPurchaseInfo();
        correctPurchaseList();
        break;
    case VnAPI::UserBirthYearMonth:
        // From here the form is replaced by the list. The allowance may still have no value at
        // this point, until a UserData answer brings the limit.
        user().setBirth(birthText());
        setupProductList();
        model()->syncUser();
        break;
    case VnAPI::ChargeList:
        // The first call only makes tagged rows; the second fills them and binds their buttons.
        setupProductListView();
        correctPurchaseList();
        break;
    // The purchase itself waits for this answer and uses the row that select_product() stored
    // before the request.
    case VnAPI::ChargeStart: VnChargeController::purchase(VnChargeManager::getInstance().selectedRow); break;
    case VnAPI::ChargeVerify: model()->syncUser(); break;
    default: break;
    }
}

// The birth form.

void VnPurchaseProductSceneLayer::setupBirthInput()
{
    setupUILayer();
    // The form has no close button, so a pop-up always needs the header's way out.
    setupHeader(true);
    Widget* form = root_->addLayout("BaseLayout/BirthInputForm.qvs");
    if (!form)
        return;
    // A screen of 1200 by 1600 has the shape 0.75, so the form is scaled by 0.6 / 0.75 = 0.8. One
    // of 1080 by 1920 has 0.5625 and goes through adjustScreen(). The test for the height comes
    // first because the shape is a division by it.
    const engine::Size screen = VnDevice::getVisibleSize();
    if (screen.height <= 0)
        form->setScale(kWidestShape);
    else if (screen.width / screen.height > kWidestShape)
        form->setScale(kWidestShape / (screen.width / screen.height));
    else
        VnSnapTool::adjustScreen(form);
    form->setPosition(VnSnapTool::fitWithinScreen(form, PLACE::Centre) - engine::Point{0, kFormDrop});

    setText(form, "Label_Caution", message("GAME_MESS_0115"));
    // The labels start blank and are themselves what the player taps to open the editor.
    onRelease(setText(form, "Label_Year", ""), {}, [this] { onEditYear(); });
    onRelease(setText(form, "Label_Month", ""), {}, [this] { onEditMonth(); });
    onRelease(form, "Button_OK", [this] { onBirthInputOK(); });
    // With year and month still at 0, this leaves the button disabled.
    setEnableOKButton();
}

void VnPurchaseProductSceneLayer::onEditYear()
{
    // The editor hands back nothing but text, so this is how takeEditedText() knows which field it
    // belongs to.
    editing_ = Field::Year;
    ted::openTextEditController(message("GAME_WORD_AGE"), this, kYearDigits, true, true);
}

void VnPurchaseProductSceneLayer::onEditMonth()
{
    editing_ = Field::Month;
    ted::openTextEditController(message("GAME_WORD_BIRTH_MONTH"), this, kMonthDigits, true, true);
}

void VnPurchaseProductSceneLayer::takeEditedText(std::string_view text)
{
    const int number = leadingNumber(text);
    // In the current year the months end with the present one: in May 2024, a birth year of 2024
    // allows 1 to 5. With an earlier year, or none entered yet, all twelve are allowed.
    const int lastMonth = birth_.year >= now_.year ? now_.month : kMonths;
    int& entered = editing_ == Field::Year ? birth_.year : birth_.month;
    const bool valid =
        editing_ == Field::Year ? number >= kEarliestYear && number <= now_.year : number >= 1 && number <= lastMonth;
    // The 0 of a refused entry keeps the OK button disabled. An empty text reads as 0 too, so it
    // clears the field, only without the dialog below. An accepted "07" is shown as "7".
    entered = valid ? number : 0;
    editText_ = valid ? formatText("%d", number) : "";
    // A refused entry empties its field; the player is told why rather than left to guess. A cancel types nothing.
    if (!valid && !text.empty()) {
        getView()->openAttentionDialog(message("GAME_WORD_BIRTHDAY_REGISTRATION"),
                                       editing_ == Field::Year ? message("BIRTH_YEAR_REFUSED", kEarliestYear, now_.year)
                                                               : message("BIRTH_MONTH_REFUSED", lastMonth),
                                       nullptr, nullptr, message("GAME_WORD_OK"));
    }
    if (editing_ == Field::Year)
        scheduleOnce("edited", kEditDelay, [this] { updateYear(); });
    else
        scheduleOnce("edited", kEditDelay, [this] { updateMonth(); });
}

void VnPurchaseProductSceneLayer::updateYear()
{
    // The text comes from a member because this runs after the delay, when the view passed to
    // takeEditedText() may no longer be valid.
    setText(root_, "Label_Year", editText_);
    setEnableOKButton();
}

void VnPurchaseProductSceneLayer::updateMonth()
{
    setText(root_, "Label_Month", editText_);
    setEnableOKButton();
}

void VnPurchaseProductSceneLayer::setEnableOKButton()
{
    // The month may have been entered before the year.
    const bool validYear = birth_.year >= kEarliestYear && birth_.year <= now_.year;
    const bool validMonth = birth_.month >= 1 && birth_.month <= kMonths;
    // Needed because a month typed first was checked only against 12. In May 2024, 2024-07 fails
    // here, while 2024-05 and 2023-12 pass.
    const bool isPast = now_.year > birth_.year || now_.month >= birth_.month;
    enableWidget(root_, "Button_OK", validYear && validMonth && isPast);
}

void VnPurchaseProductSceneLayer::onBirthInputOK()
{
    // A yes comes back through birthCommand_ to onBirthDialogOK(). A no does nothing, so the form
    // stays open for a correction.
    getView()->openYesNoDialog(message("GAME_WORD_BIRTHDAY_REGISTRATION"),
                               message("GAME_MESS_0122", birth_.year, birth_.month), birthCommand_);
}

void VnPurchaseProductSceneLayer::onInfancyOK()
{
    // The row was stored by select_product() before the question was asked, so nothing has to be
    // passed on here.
    model()->requestChargeStart();
}

void VnPurchaseProductSceneLayer::onBirthDialogOK()
{
    // The request takes no arguments, so the birth is put into the user entity before it is sent.
    // The list follows only with the UserBirthYearMonth answer.
    user().setBirth(birthText());
    model()->requestUserBirthInput();
}

std::string VnPurchaseProductSceneLayer::birthText() const
{
    // Year 1999 and month 7 give "1999-07".
    return formatText("%04d-%02d", birth_.year, birth_.month);
}

// The products.

void VnPurchaseProductSceneLayer::setupProductList()
{
    setupUILayer();
    setupHeader(hasReturnButton_);
    Widget* layout = VnSnapTool::snap(root_->addLayout("BaseLayout/ProductList.qvs"), PLACE::Bottom);
    Widget* panel = gui::find(layout, "Root_ProductList");
    const Widget* foot = gui::find(layout, "Panel_Foot");
    list_ = gui::find<gui::ListView>(layout, "ListView_Product");
    // Without the panel or the list no products are requested either, as there would be nowhere to
    // show them.
    if (!panel || !list_)
        return;

    // On a screen 1600 high with, say, a shortcut bar of 120, the panel gets 1600 - 120 - 320 =
    // 1160. A foot of 160 then leaves 1000 for the list.
    const float height = VnDevice::getVisibleSize().height - VnHubLayer::kShortcutBarHeight - kRoomAboveList;
    const float footHeight = foot ? foot->size().height : 0;
    layout->setY(VnHubLayer::kShortcutBarHeight);
    setHeight(*panel, height);
    setHeight(*list_, height - footHeight);
    list_->setItemModel(gui::loadLayout("BaseLayout/ProductCol.qvs"));
    list_->setItemMargin(kRowGap);

    // Made after the list has its final height, which is also the slider's length. Its y is the
    // middle of the part above the foot: with a panel of 1160 and a foot of 160 that is (1160 +
    // 160) / 2 = 660 above the layout's origin, the same as 160 + 1000 / 2.
    VnSlider* slider = createListSlider(list_->size().height);
    slider->setPosition({panel->size().width + slider->getSizeReverce().width - kSliderInset,
                         layout->position().y + (height + footHeight) / 2});
    linkListAndSlider(*list_, *slider);
    root_->addWidget(slider);

    onRelease(layout, "Button_Law1", [this] { onTouchLaw1(); });
    onRelease(layout, "Button_Law2", [this] { onTouchLaw2(); });
    onRelease(layout, "closeButton", [this] { onTouchExit(); });
    // Shown only in a pop-up whose header has no return button, so that a pop-up offers one of the
    // two ways out and the home base neither.
    enableWidget(layout, "closeButton", isPopUp() && !hasReturnButton_);

    // The rows follow with the answer, which says what is on sale.
    model()->requestChargeList();
}

void VnPurchaseProductSceneLayer::setupProductListView()
{
    if (!list_)
        return;
    list_->removeAllItems();
    for (const VnChargeProductInfo& product : VnChargeManager::getInstance().rows) {
        // The tag is the link between a row and its product: correctPurchaseList() looks the
        // product up by it. Products that are not listed get no row.
        if (Widget* row = product.listed ? list_->addModelItem() : nullptr)
            row->setTag(product.index);
    }
}

void VnPurchaseProductSceneLayer::correctUserPurchaseInfo()
{
    // With a maximum of 5000 and 4200 spent, 800 remain. A maximum of 0 means that there is no
    // limit, and allowance_ is left alone.
    if (user().getMaxChargeThisMonth() > 0)
        allowance_ = user().getMaxChargeThisMonth() - user().getChargeThisMonth();
}

void VnPurchaseProductSceneLayer::correctPurchaseList()
{
    if (!list_)
        return;
    // Stays false once a price exceeds the allowance, so the rows after that one are locked too.
    // With 800 left and prices of 120, 480, 980 and 1600, the first two can be bought. This relies
    // on the rows running from cheap to dear.
    bool allowed = true;
    for (Widget* row : list_->items()) {
        const VnChargeProductInfo* product = VnChargeManager::getInstance().product(row->tag());
        if (!product)
            continue;
        allowed = allowed && (!allowance_ || *allowance_ >= product->price);
        showProduct(row, *product);
        Widget* buy = gui::find(row, "Button_Buy");
        // The listener gets its row from the button, so the button carries the row's tag as well.
        if (buy)
            buy->setTag(row->tag());
        enableWidget(row, "panel_cover", !allowed);
        // This runs again whenever user data arrives, so a row that was open may now be locked.
        // Its old listener is then removed along with the touches.
        enableWidget(buy, {}, allowed);
        if (allowed)
            onRelease(buy, {}, [this, buy] { select_product(buy->tag()); });
        else if (buy)
            buy->setTouchListener({});
    }

    const int monthlyMax = user().getMaxChargeThisMonth();
    // Cleared first, so that a notice from an earlier pass does not stay when spending is below
    // the maximum again.
    setText(root_, "Label_LimitPrice", "");
    if (monthlyMax > 0 && user().getChargeThisMonth() >= monthlyMax)
        setText(root_, "Label_LimitPrice", message("GAME_MESS_0117"));
    if (isPopUp())
        setNumber(root_, "stoneValueLabel", user().getPayGold() + user().getFreeGold());
}

void VnPurchaseProductSceneLayer::select_product(int row)
{
    if (isStoryPlaying())
        return;
    // Stored before anything is asked or requested, because the ChargeStart answer reads it much
    // later.
    VnChargeManager::getInstance().selectedRow = row;
    // A player with a limit is asked first, even when the price fits, and the request then comes
    // from onInfancyOK(). Others go straight to the request.
    if (allowance_)
        getView()->openYesNoDialog(message("GAME_MESS_0120"), message("GAME_MESS_0121"), limitCommand_);
    else
        model()->requestChargeStart();
}

void VnPurchaseProductSceneLayer::onTouchLaw1()
{
    openLegalPage("html/charge_annotation_money.html");
}

void VnPurchaseProductSceneLayer::onTouchLaw2()
{
    openLegalPage("html/charge_annotation_coin.html");
}

void VnPurchaseProductSceneLayer::openLegalPage(std::string_view path)
{
    if (isStoryPlaying())
        return;
    // The dig scene has no other use for the web overlay, and starts without it.
    getView()->registerWebLayer(false);
    if (VnWebSceneLayer* web = getView()->getWebLayer()) {
        // The view's web layer keeps this pointer until onExit() withdraws it.
        web->setListener(this);
        web->loadLocalURL(path);
    }
}

} // namespace velorn

// Choosing units for sale, and selling them.

#include "engine/gui/layout_reader.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/unit/unit_dialogs.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/ui/scroll/vn_scroll_frame.h"

namespace velorn {
namespace {

using UnitList = VnBaseHeadquartersUnitListLayer;
using RARE = VnDigUnitEntity::RARE;

// Marks the scroll frame within the dialog's holder.
constexpr int kDialogGridTag = 12121212;
constexpr int kDialogColumns = 5;
constexpr engine::Size kDialogIconSize{100, 100};
// The second question is opened by a timer after this pause and not from within the callback of
// the first.
constexpr float kSecondQuestionDelay = 0.1f;

} // namespace

// Toggles a unit in the list for sale. The check for a spare unit comes before both branches, so
// it applies to taking a unit back as well as to adding one.
void UnitList::chooseForSale(const Unit& unit)
{
    if (!unit_rules::isSpare(unit, decks()))
        return;
    playSound(VnSeId::Decide);
    if (selections().getEquivalenceSellUnitIdIndex(unit.unitId) > 0)
        selections().deleteSellUnitId(unit.unitId);
    else
        selections().setSellUnit(unit.unitId);
    showSale();
}

// Puts the last unit of the list in focus. If A, B and C are chosen and C is taken back, B is
// shown; an empty list clears the focus. Call it after each change to the list.
void UnitList::showSale()
{
    focusId_ = selections().sellUnits.empty() ? VnID() : selections().sellUnits.back();
    showFocus(false);
    initSaleSelectNo(false);
    resetOkButton();
}

// With totalsOnly set, the marks on the list are left as they are and only the two figures are
// rewritten.
void UnitList::initSaleSelectNo(bool totalsOnly)
{
    if (!totalsOnly)
        refreshMarks();
    setNumber(panel_, "totalCoinValueLabel", saleTotal());
    setNumber(panel_, "selectUnitValueLabel", selections().getSellUnitValue());
}

int UnitList::saleTotal() const
{
    int total = 0;
    for (const VnID& id : selections().sellUnits)
        total += unit_rules::salePrice(units().getUnitWithId(id));
    return total;
}

// The ids go to the unit entity first, because the count of rare units and the dialog's icons are
// both taken from there. The selections keep their own copy until finishSale.
void UnitList::confirmSale()
{
    units().sellUnitIds = selections().sellUnits;
    units().save();
    // The total is captured now, so the question names the price of the list as it was when the
    // sale was confirmed.
    const auto askForAll = [this, total = saleTotal()] {
        openSaleDialog(RARE{}, message("GAME_MESS_0052", total), [this] {
            beginRequest();
            baseModel()->requestUnitSell();
        });
    };
    // With no unit of rarity R or higher one question is enough. Otherwise those units are shown
    // by themselves first, and agreeing leads to the question about all of them.
    if (units().getRareUnitValueWithSellUnit(RARE::R) == 0) {
        askForAll();
        return;
    }
    openSaleDialog(RARE::R, message("GAME_MESS_0051"),
                   [this, askForAll] { scheduleOnce("confirmSale", kSecondQuestionDelay, askForAll); });
}

// Fills a dialog with the units for sale whose rarity is at least the given one. RARE{} is the
// zero value, so it leaves out no rarity from zero upwards.
void UnitList::openSaleDialog(RARE leastRarity, std::string_view text, std::function<void()> onOk)
{
    Widget* dialog = gui::loadLayout("BaseLayout/unitSaleDialog2.qvs");
    Widget* holder = gui::find(dialog, "frame/scrollPanel");
    if (!holder)
        return;
    auto* frame = VnScrollFrame::createWithViewSize(holder->size(), holder->size());
    // A holder 600 wide gives cells of 120, which leaves 20 between icons of 100.
    const float pitch = holder->size().width / kDialogColumns;
    frame->setGridSize({pitch, pitch});
    for (const VnID& id : units().sellUnitIds) {
        const Unit unit = units().getUnitWithId(id);
        if (unit.rare < leastRarity)
            continue;
        auto* item = VnScrollFrameItem::create();
        item->setSize(kDialogIconSize);
        item->addChild(createIcon(unit, item->localBounds()));
        frame->addItem(item);
    }
    // The frame is sized by its item count, so this has to follow the loop.
    frame->resizeForItems(frame->getItemCount());
    frame->setVerticalScrollIndicatorOffset({1, 0});
    holder->addChild(frame, 0, kDialogGridTag);

    askAboutUnits(*this, dialog, text, std::move(onOk));
    // The frame takes its touch priority from its parent, so it has to be in the holder by now.
    frame->addTouchPriorityFromParent();
}

void UnitList::finishSale()
{
    // The sold units are dropped from the selections before showSale reads them, which gives an
    // empty focus and totals of zero.
    selections().selectDetailUnitId.clear();
    selections().clearSellUnit();
    // The totals go with the list, or the panel would go on offering what has been sold.
    showSale();
    refreshUnitButton();
    // The answer's figure replaces the player's coins and is not added to them.
    VnGameManager::getInstance().getUserEntity().setCoin(units().sell.coin);
    playSound(VnSeId::Sell);
    enableSystemButoon(true);
}

} // namespace velorn

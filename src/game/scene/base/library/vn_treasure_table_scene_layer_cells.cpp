// The cells of articles, lithographs and vehicles.

#include "engine/gui/button.h"
#include "engine/gui/layout_reader.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/scene/base/library/vn_treasure_table_scene_layer.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

using SeriesInfo = VnTreasureMasterEntity::SeriesInfo;
using TreasureInfo = VnTreasureEntity::TreasureInfo;

constexpr int kCrownCount = 3;
/// With fewer parts, not even the outline of the whole is given away.
constexpr int kPartsForSilhouette = 3;

void addIcon(Widget* holder, int itemId, bool collected, bool secret = false)
{
    addTo(holder, {}, VnWidgetFactory::createDungeonItemIconWithWidget(itemId, holder, !collected, secret));
}

void showPart(Widget* cell, int number, int itemId, bool collected, const gui::Listener& onPart)
{
    // Numbers start at 1. When the layout has no holder of that number, the part is skipped
    // without an error.
    Widget* holder = onTouch(cell, formatText("collect_%d", number), onPart);
    if (!holder)
        return;
    holder->setTag(itemId * 2 + (collected ? 1 : 0));
    holder->setTouchEnabled(onPart != nullptr);
    addIcon(holder, itemId, collected);
}

// Enabled when the action is offered and somebody listens, so a cell shown elsewhere without
// listeners keeps its buttons disabled. Returns null if the layout has no such button, which
// callers must check before using it.
Widget* offerButton(Widget* cell, std::string_view name, int tag, bool offered, const gui::Listener& listener)
{
    Widget* button = onTouch(cell, name, listener);
    if (button) {
        button->setTag(tag);
        button->setEnabled(offered && listener);
    }
    return button;
}

Widget* showCrown(Widget* cell, int number, int partsNeeded)
{
    Widget* crown = showWidget(cell, formatText("prepare_%d", number));
    setNumber(crown, formatText("AtlasLabel_%d", number), partsNeeded);
    return crown;
}

/// A crown for each stage of the trade, lit once the stage has been reached.
void showTradeStages(Widget* cell, const SeriesInfo& series, const TreasureInfo& info)
{
    // The crown is lit in the layout, and the loop darkens those not reached. Take stages of 5
    // parts once and 10 parts without limit (count 0), with requireNum at 10. The first stays lit,
    // as 10 exceeds 5. The second is dark after one trade, as 10 is not above 10 and 1 < 1 fails;
    // after two trades, 1 < 2 marks it as repeated and it stays lit.
    int number = 0;
    int limitedTrades = 0;
    for (const VnTreasureMasterEntity::TradeInfo& stage : series.tradeConditions) {
        Widget* crown = showCrown(cell, ++number, stage.limit);
        limitedTrades += stage.count;
        const bool repeated = stage.count < 1 && limitedTrades < info.tradedNum;
        if (info.requireNum <= stage.limit && !repeated)
            setPicture(crown, {}, "BaseLayout/texture/tre_crown_00.qvp");
    }
}

void showDrawOffer(Widget* cell, const SeriesInfo& series, const TreasureInfo& info)
{
    setPicture(cell, "backImage", "BaseLayout/texture/tre_base_03.qvp");
    if (auto* button = gui::find<gui::Button>(cell, "recieveButton"))
        button->setPictures("BaseLayout/texture/common_btn_kyoukagacha.qvp");
    setPicture(cell, "recieveButton/icon", "kit/icon_ticket.qvp");
    setText(cell, "recieveButton/btn_label_white", message("TRE_WORD_DRAW"));
    // A draw has a single price, taken from the first trade condition and shown on the last of the
    // three crowns. With no condition, the number from the layout remains.
    Widget* crown = showWidget(cell, formatText("prepare_%d", kCrownCount));
    if (!series.tradeConditions.empty())
        setNumber(crown, formatText("AtlasLabel_%d", kCrownCount), series.tradeConditions.front().limit);

    // Measured against the server's time and not the device's clock. With an end at 1000 and a
    // server time of 400, 600 seconds are shown; at 0 or below, the panel is not brought up.
    const std::int64_t secondsLeft = info.endDate - VnGameManager::getInstance().getServerTime();
    if (secondsLeft > 0)
        setText(showWidget(cell, "iventTermPanel"), "iventTermLabel", VnDateTool::convertRestDateString(secondsLeft));
}

const VnItemMasterEntity::ItemMaster* displayItemOf(const SeriesInfo* series, const VnItemMasterEntity& items)
{
    // Each level is tested before front() is called on it, since front() of an empty vector is
    // undefined. The first reward of the first trade stands for the whole series.
    if (!series || series->tradeRewards.empty() || series->tradeRewards.front().rewards.empty())
        return nullptr;
    return items.getItemMasterFromId(series->tradeRewards.front().rewards.front().id);
}

} // namespace

Widget* VnTreasureTableSceneLayer::makeTreasureArticle(int seriesId, const VnTreasureEntity& treasures,
                                                       const VnTreasureMasterEntity& master,
                                                       const gui::Listener& onPart, const gui::Listener& onDetail,
                                                       const gui::Listener& onReceive)
{
    // The series is searched under the entity's current type, so that must match the id. The new
    // cell has no parent yet, and the caller has to add it.
    const TreasureInfo* info = treasures.getTreasureInfoFromId(treasures.type, seriesId);
    Widget* cell = info ? gui::loadLayout("BaseLayout/excavation_cell.qvs") : nullptr;
    if (cell)
        makeTreasureArticleCell(master, *info, cell, onPart, onDetail, onReceive);
    return cell;
}

void VnTreasureTableSceneLayer::makeTreasureArticleCell(const VnTreasureMasterEntity& master, const TreasureInfo& info,
                                                        Widget* cell, const gui::Listener& onPart,
                                                        const gui::Listener& onDetail, const gui::Listener& onReceive)
{
    // A series unknown to the master data leaves the cell as the layout made it, without texts or
    // tags.
    const SeriesInfo* series = master.getSeriesInfo(info.id);
    if (!series)
        return;
    setText(cell, "seriesLabel", series->name);
    if (info.hasGacha) {
        showDrawOffer(cell, *series, info);
    } else {
        if (series->rarity > 1)
            setPicture(cell, "backImage", "BaseLayout/texture/tre_base_02.qvp");
        showTradeStages(cell, *series, info);
    }

    int number = 0;
    for (const VnTreasureEntity::Treasure& part : info.treasures) {
        // A trade uses the parts up, but the player has seen them all by then.
        const bool collected = info.tradedNum >= 1 || part.num > 0;
        // `number` is advanced here, and the two lines below use the same value, so this call must
        // stay first.
        showPart(cell, ++number, part.id, collected, onPart);
        showWidget(cell, formatText("daiza_on_%02d", number), collected);
        setText(cell, formatText("value_%d", number),
                collected ? message("GAME_PARAM_S_INT", part.num) : message("GAME_PARAM_C_0"));
    }

    // At most one of the two buttons is enabled: receiving for a tradable series, details for one
    // that is neither tradable nor a draw. A draw that is not yet tradable enables neither.
    offerButton(cell, "detailButton", info.id, !info.isTradable && !info.hasGacha, onDetail);
    offerButton(cell, "recieveButton", info.id, info.isTradable, onReceive);
}

void VnTreasureTableSceneLayer::makeTreasureWidget(const VnTreasureMasterEntity& master,
                                                   const VnItemMasterEntity& items, const TreasureInfo& info,
                                                   Widget* parent, const gui::Listener& onPart,
                                                   const gui::Listener& onStory)
{
    setupTreasureCell(parent, gui::loadLayout("BaseLayout/treasure_cell.qvs"), info, master, items, onPart, onStory);
}

void VnTreasureTableSceneLayer::setupTreasureCell(Widget* parent, const Widget* model, const TreasureInfo& info,
                                                  const VnTreasureMasterEntity& master, const VnItemMasterEntity& items,
                                                  const gui::Listener& onPart, const gui::Listener& onStory)
{
    // displayItemOf returns null for a missing series, so the test of `item` below also covers the
    // later uses of `series`.
    const SeriesInfo* series = master.getSeriesInfo(info.id);
    const VnItemMasterEntity::ItemMaster* item = displayItemOf(series, items);
    Widget* frame = gui::find(parent, "child_frame");
    if (!item || !frame || !model)
        return;
    // The model is cloned, which lets setupTreasureList build its whole list from one loaded
    // layout.
    Widget* cell = fitted(model->clone(), frame);
    frame->addChild(cell);
    setText(cell, "titleLabel", item->name);
    setText(cell, "detailLabel", item->info);

    // A whole lithograph offers its story where its pieces were.
    const bool hasStory = info.isTradable && series->type != TreasureType::Vehicle;
    enableWidget(cell, "partsPanel", !hasStory);
    // Counts different parts, not copies: a part held five times adds 1. With 2 parts owned the
    // finished item is kept secret, and with 3 it is not.
    int ownedParts = 0;
    if (!hasStory) {
        int number = 0;
        for (const VnTreasureEntity::Treasure& part : info.treasures) {
            showPart(cell, ++number, part.id, part.num > 0, onPart);
            ownedParts += part.num > 0 ? 1 : 0;
        }
    }
    if (Widget* story = offerButton(cell, "storyButton", item->masterId, hasStory, onStory)) {
        // storyButtonEvent reads this object without a check, so it must be attached whenever the
        // button exists.
        story->setUserObject(engine::make<engine::Boxed<int>>(info.id));
        showWidget(story, "Image_7", info.unread && series->type == TreasureType::Lithograph);
    }
    if (!info.rewards.empty())
        addIcon(cell->find("treasurePanel"), info.rewards.front().id, info.isTradable,
                ownedParts < kPartsForSilhouette);
}

} // namespace velorn

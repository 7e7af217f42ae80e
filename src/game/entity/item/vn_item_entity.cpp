#include "game/entity/item/vn_item_entity.h"

#include "game/entity/item/item_fields.h"
#include "game/entity/item/reward_fields.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using Entity = VnItemEntity;
using Item = Entity::Item;
using TradeLog = Entity::TradeLog;
using TradeLogs = Entity::TradeLogs;

constexpr auto kStoredItemFields =
    fields(field("id", &Item::itemId), kItemNameFields, field("stack", &Item::stack), kItemEffectFields);

constexpr auto kReportedItemFields =
    fields(field("id", &Item::itemId), field("max_stack", &Item::maxStack), field("stack", &Item::stack));

constexpr auto kTradeLogFields =
    fields(field("owened_num", &TradeLog::ownedNum), field("required_num", &TradeLog::requiredNum),
           field("traded_num", &TradeLog::tradedNum), field("rewards", &TradeLog::rewards, listOf(kRewardFields)));

/// The file and the server name the inner list differently.
constexpr auto tradeLogsForm(const char* listKey)
{
    return listOf(fields(field("id", &TradeLogs::id), field(listKey, &TradeLogs::logs, listOf(kTradeLogFields))));
}

} // namespace

struct VnItemEntity::Stored {
    static constexpr auto kFields =
        fields(field("my_item_list", &Entity::items, listOf(kStoredItemFields)), field("irm_id", &Entity::irmId_),
               field("master_id", &Entity::masterId_), field("num", &Entity::num_),
               field("my_trade_logs_list", &Entity::tradeLogs, tradeLogsForm("my_trade_log_list")));
};

VnItemEntity::VnItemEntity() : VnEntity(kId)
{
    itemMaster_.load();
}

std::optional<engine::Dictionary> VnItemEntity::encodeToDictionary() const
{
    return Stored::kFields.write(*this);
}

void VnItemEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    Stored::kFields.read(*this, dictionary);
}

std::optional<engine::Dictionary> VnItemEntity::fetchRequestBody(VnAPI api) const
{
    return emptyBodyIf(api == VnAPI::ItemList || api == VnAPI::ItemTrade);
}

void VnItemEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    switch (api) {
    case VnAPI::ItemList: readItemList(response["body"].array()); break;
    case VnAPI::ItemTrade: tradeLogsForm("tradelog").read(tradeLogs, response["body"]["tradelogs"]); break;
    default: return;
    }
    save();
}

void VnItemEntity::readItemList(const engine::Array& list)
{
    items.clear();
    for (const engine::Value& object : list) {
        const auto* kind = itemMaster_.getItemMasterFromId(toIntFromObject(object["master_id"]));
        if (kind && object.ifDictionary())
            kReportedItemFields.read(items.emplace_back(*kind), object);
    }
}

Item VnItemEntity::getItemFromId(int masterId) const
{
    return copyOrFresh(getItemFromId2(masterId));
}

const Item* VnItemEntity::getItemFromId2(int masterId) const
{
    return findBy(items, &Item::masterId, masterId);
}

Item VnItemEntity::getItemMasterFromId(int masterId) const
{
    Item item(copyOrFresh(itemMaster_.getItemMasterFromId(masterId)));
    item.masterId = masterId;
    return item;
}

std::vector<Item> VnItemEntity::getItemListWithType(ItemType type) const
{
    switch (type) {
    case ItemType::Any: return items;
    case ItemType::Lithograph: return {};
    default: return filterBy(items, &Item::type, type);
    }
}

const TradeLogs* VnItemEntity::getTradeLogByItemMid(int masterId) const
{
    return findBy(tradeLogs, &TradeLogs::id, masterId);
}

bool VnItemEntity::isCheckFullItem() const
{
    return findBy(items, &Item::stack, kFullStack) != nullptr;
}

void VnItemEntity::addItemValue(int masterId, int count)
{
    if (Item* item = findBy(items, &Item::masterId, masterId))
        item->stack = std::min(clampToInt(std::int64_t{item->stack} + count), item->maxStack);
}

void VnItemEntity::subItemValue(int masterId, int count)
{
    if (Item* item = findBy(items, &Item::masterId, masterId))
        item->stack = std::max(clampToInt(std::int64_t{item->stack} - count), 0);
}

} // namespace velorn

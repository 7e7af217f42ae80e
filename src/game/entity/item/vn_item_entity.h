#pragma once

#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/vn_id.h"

namespace velorn {

/// The player's items, and the progress of the trades that event items pay for. Items are looked up by master id.
class VnItemEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Item;
    static constexpr int kFullStack = 999;

    struct Item : VnItemMasterEntity::ItemMaster {
        Item() = default;
        explicit Item(const ItemMaster& master) : ItemMaster(master) {}

        VnID itemId;
        /// How many the player owns.
        int stack = 0;
    };

    struct TradeLog {
        int requiredNum = 0;
        int tradedNum = 0;
        int ownedNum = 0;
        std::vector<Reward> rewards;
    };

    struct TradeLogs {
        /// The item master id.
        int id = 0;
        std::vector<TradeLog> logs;
    };

    /// Loads an item master of its own, so it works before the entity manager's has been read.
    VnItemEntity();

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// An empty item when the player has none.
    Item getItemFromId(int masterId) const;
    const Item* getItemFromId2(int masterId) const;
    /// An item of that kind that nobody owns.
    Item getItemMasterFromId(int masterId) const;
    /// Lithographs are never listed by their type.
    std::vector<Item> getItemListWithType(ItemType type) const;
    const TradeLogs* getTradeLogByItemMid(int masterId) const;
    bool isCheckFullItem() const;

    /// Both stay within 0 and the item's limit, and neither saves.
    void addItemValue(int masterId, int count);
    void subItemValue(int masterId, int count);

    std::vector<Item> items;
    std::vector<TradeLogs> tradeLogs;

private:
    struct Stored;

    void readItemList(const engine::Array& list);

    VnItemMasterEntity itemMaster_;
    // Only carried from file to file.
    int irmId_ = 0;
    VnID masterId_;
    int num_ = 0;
};

} // namespace velorn

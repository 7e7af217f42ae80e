/*
 * Builds the product table from the fixed store list when the manager is first asked for, and lets
 * the store's reports replace its prices. A row's index is also its position in the vector, so
 * lookups by index and by product id lead to the same entry.
 */
#include "game/platform/vn_charge_manager.h"

#include "common/store.h"

namespace velorn {

VnChargeManager& VnChargeManager::getInstance()
{
    static VnChargeManager instance;
    return instance;
}

VnChargeManager::VnChargeManager()
{
    // The size is read before the row is added, so the first product gets 0, the next 1, and so
    // on.
    for (const common::StoreProduct& product : common::kStoreProducts)
        rows.push_back({static_cast<int>(rows.size()), std::string(product.id), product.price});
}

VnChargeProductInfo* VnChargeManager::product(VnChargeItemId index)
{
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

std::optional<VnChargeItemId> VnChargeManager::findRow(std::string_view productId) const
{
    for (const VnChargeProductInfo& row : rows) {
        if (row.productId == productId)
            return row.index;
    }
    return std::nullopt;
}

void VnChargeManager::changePrice(std::string_view productId, int price)
{
    if (const auto row = findRow(productId); row && price > 0)
        rows[*row].price = price;
    // Set for a refused report too: it tells that the store has answered, not that a row changed.
    pricesReceived = true;
}

std::string_view VnChargeManager::getPromoPriceCurrency() const
{
    switch (currency) {
    case Currency::Yen: return "JPY";
    case Currency::Euro: return "EUR";
    case Currency::Won: return "KPW";
    default: return "USD";
    }
}

} // namespace velorn

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorn {

/// A row of the product table, 0 to 6 for the seven products.
using VnChargeItemId = int;

/// A pack of premium currency in the store.
struct VnChargeProductInfo {
    VnChargeItemId index = 0;
    std::string productId;
    /// In the store's currency.
    int price = 0;
    /// Whether "charge/list" offered it this time.
    bool listed = true;
    int freeAmount = 0;
    int paidAmount = 0;
    int iconId = 1;
    std::string title;
};

/// The store's products, and the one that the player picked.
class VnChargeManager {
public:
    enum class Currency { Yen, Dollar, Euro, Won };

    static VnChargeManager& getInstance();

    /// None when there is no such row.
    VnChargeProductInfo* product(VnChargeItemId index);
    int productCount() const { return static_cast<int>(rows.size()); }
    std::optional<VnChargeItemId> findRow(std::string_view productId) const;
    /// The product's row; 0 for an unknown id.
    VnChargeItemId getChargeProductFromName(std::string_view productId) const { return findRow(productId).value_or(0); }
    /// Takes the price that the store reports, unless it is not above 0 or the product is unknown.
    void changePrice(std::string_view productId, int price);
    std::string_view getPromoPriceCurrency() const;

    std::vector<VnChargeProductInfo> rows;
    VnChargeItemId selectedRow = 0;
    /// The row of the purchase that the store delivered last, which may have been made in an earlier run.
    VnChargeItemId deliveredRow = 0;
    /// Whether the store has reported a price.
    bool pricesReceived = false;
    Currency currency = Currency::Yen;

private:
    VnChargeManager();
};

} // namespace velorn

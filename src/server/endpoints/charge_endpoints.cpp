/*
 * Lists the store's products, opens a purchase and turns a store receipt into gold. The handlers
 * meet in two places: the row number that rowOf finds, which picks from kStoreProducts and from
 * the catalog's products alike, so both tables must keep the same order; and Account, whose sum
 * for the month start checks and credit raises.
 */
#include "common/encoding.h"
#include "common/settings.h"
#include "common/store.h"
#include "server/catalog.h"
#include "server/core/call.h"
#include "server/core/database.h"
#include "server/endpoints/endpoints.h"
#include "server/player/account.h"
#include "server/player/player.h"

namespace server {
namespace {

using common::kStoreProducts;

constexpr std::size_t kTransactionIdBytes = 8;

enum class VerifyStatus { Forged = 2, SomebodyElses = 3, Granted = 4 };

// Gives the position in kStoreProducts rather than the product, because the caller needs that
// number for the catalog too. An unknown id gives nothing.
std::optional<std::size_t> rowOf(std::string_view productId)
{
    const auto found = std::ranges::find(kStoreProducts, productId, &common::StoreProduct::id);
    if (found == kStoreProducts.end())
        return std::nullopt;
    return found - kStoreProducts.begin();
}

Json list(Call& call)
{
    Json products = Json::array();
    for (std::size_t row = 0; row < kStoreProducts.size(); ++row) {
        const Catalog::Product& product = call.catalog().products.at(row);
        products.push_back({
            {"product_name", kStoreProducts[row].id},
            {"title", product.title},
            {"pay_value", product.paid},
            {"free_value", product.free},
            {"icon_id", product.icon},
        });
    }
    return products;
}

Json start(Call& call)
{
    const auto row = rowOf(call.args.text("product_name"));
    if (!row)
        throw Refusal{"no such product"};

    const Account& account = call.state<Account>();
    const int month = monthOf(call.now());
    const int limit = account.chargeLimitIn(month);
    // A limit of 0 means no limit. With a limit of 5000 and 4500 charged this month, a price of
    // 500 still passes and 501 is refused.
    require(limit == 0 || account.chargedIn(month) + kStoreProducts[*row].price <= limit, "over the monthly limit");
    return {{"varnex_trans_id", common::toHex(common::randomBytes(kTransactionIdBytes))}};
}

void credit(Call& call, std::size_t row)
{
    const Catalog::Product& product = call.catalog().products.at(row);
    call.player().paidGold += product.paid;
    grant(call, {RewardType::OmbryCoins, 0, product.free});

    Account& account = call.state<Account>();
    const int month = monthOf(call.now());
    // The sum goes through chargedIn(month) because charged belongs to chargeMonth, which may be
    // an earlier month. Both fields are then written together so that they keep describing the
    // same month.
    account.charged = account.chargedIn(month) + kStoreProducts[row].price;
    account.chargeMonth = month;
}

// Only the receipt counts. After a restart the game no longer knows the transaction that it started.
Json verify(Call& call)
{
    const std::string data = common::decodeBase64(call.args.text("receipt")).value_or("");
    const auto receipt = common::Receipt::parse(data);
    const auto row = receipt ? rowOf(receipt->productId) : std::nullopt;
    if (!row || !common::isReceiptGenuine(data, call.args.text("signature"), common::settings::kStorePublicKey))
        return {{"status", VerifyStatus::Forged}};

    // The decoded receipt is itself the key, so the same receipt sent again leads to the player
    // who first handed it in.
    const auto owner = call.database().resolve(Alias::Receipt, data);
    if (owner && *owner != call.uid())
        return {{"status", VerifyStatus::SomebodyElses}};
    if (!owner) {
        // Claiming the receipt and crediting it belong in the same branch: the alias is what makes
        // a repeated call skip the credit and answer with the current gold alone.
        call.database().setAlias(Alias::Receipt, data, call.uid());
        credit(call, *row);
    }
    // One that was credited before is granted again without effect, or the store would deliver it for ever.
    const Player& player = call.player();
    return {{"status", VerifyStatus::Granted}, {"pay_gold", player.paidGold}, {"free_gold", player.freeGold}};
}

} // namespace

Endpoints chargeEndpoints()
{
    return {{"charge/list", list}, {"charge/start", start}, {"charge/verify", verify}};
}

} // namespace server

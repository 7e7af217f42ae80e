// The requests and answers of the shop, and of buying the premium currency in the store.

#include "engine/base/digest.h"
#include "game/entity/fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "game/platform/vn_device.h"

namespace velorn {
namespace {

using Product = VnChargeProductInfo;

/// The number by which the server knows this platform's store.
constexpr int kMarketId = 2;

/// The "status" of "charge/verify". Only a granted purchase is finished at the store; any other is delivered again.
enum class Verification { Forged = 2, SomebodyElses = 3, Granted = 4 };

// The price is not in this table, so a row keeps the price it had before the offer was read.
// "product_name" is missing because it serves to find the row.
constexpr auto kListedProductFields =
    fields(field("free_value", &Product::freeAmount), field("pay_value", &Product::paidAmount),
           field("icon_id", &Product::iconId), field("title", &Product::title));

/// Without a name and for nothing when there is no such row.
Product productOf(int row)
{
    return copyOrFresh(VnChargeManager::getInstance().product(row));
}

// Shared by the start and the verification of a purchase, which differ in the row they pass.
engine::Dictionary purchaseBody(int row)
{
    const Product product = productOf(row);
    return {{"market_id", kMarketId}, {"price", product.price}, {"product_name", product.productId}};
}

void fetchProductInfo(const engine::Array& offers)
{
    auto& rows = VnChargeManager::getInstance().rows;
    // Every row is taken off the list first, and the offers put theirs back. With rows A and B and
    // offers for B and C, A ends unlisted, B listed, and C is ignored for want of a row.
    for (Product& row : rows)
        row.listed = false;
    for (const engine::Value& offer : offers) {
        if (Product* row = findBy(rows, &Product::productId, offer["product_name"].string())) {
            row->listed = true;
            kListedProductFields.read(*row, offer);
        }
    }
}

} // namespace

std::optional<engine::Dictionary> VnUserEntity::fetchShopRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::ChargeList:
    case VnAPI::ShopList:
    case VnAPI::ShopMaxUnitExtend:
    case VnAPI::ShopStaminaFullCharge: return engine::Dictionary();
    case VnAPI::ChargeStart: return purchaseBody(VnChargeManager::getInstance().selectedRow);
    case VnAPI::ChargeVerify: {
        // This is the row of the purchase that the store delivered, which need not be the one now
        // selected on the screen.
        engine::Dictionary body = purchaseBody(VnChargeManager::getInstance().deliveredRow);
        body.set("varnex_trans_id", account_.varnexTransactionId);
        // Only the request carries the encoded form. The account keeps the purchase data as it
        // came, because finishing the purchase needs it again.
        body.set("receipt", engine::encodeBase64(account_.transactionId));
        body.set("signature", account_.signature);
        return body;
    }
    default: return std::nullopt;
    }
}

void VnUserEntity::fetchShopResponseBody(const engine::Value& body, VnAPI api)
{
    static constexpr auto kPriceFields =
        fields(group("max_unit_extend",
                     fields(field("num", &Account::unitExtendedNum), field("price", &Account::unitExtendedPrice),
                            field("limit", &Account::unitExtendedLimit))),
               group("stamina_full_charge", fields(field("price", &Account::fullChargePrice))));

    switch (api) {
    case VnAPI::ChargeStart:
        // Without a dictionary, the id of the last started purchase stays.
        if (body.ifDictionary())
            account_.varnexTransactionId = body["varnex_trans_id"].string();
        break;
    case VnAPI::ChargeVerify: readChargeVerification(body.dictionary()); break;
    case VnAPI::ChargeList:
        // The check matters because fetchProductInfo unlists all rows first: a failed answer taken
        // for an empty list would leave nothing on offer.
        if (body.ifArray())
            fetchProductInfo(body.array());
        break;
    case VnAPI::ShopList: kPriceFields.read(account_, body); break;
    case VnAPI::ShopMaxUnitExtend:
    case VnAPI::ShopStaminaFullCharge: readShopPurchase(body, api); break;
    default: break;
    }
}

void VnUserEntity::readShopPurchase(const engine::Value& body, VnAPI api)
{
    static constexpr auto kFields = fields(
        group("max_unit", fields(field("after", &Account::maxUnit))),
        group("ombry_coin",
              fields(group("after", fields(field("free", &Account::freeGold), field("pay", &Account::payGold))))));

    kFields.read(account_, body);
    // A dictionary without "error" reads as 0 and so counts as a purchase made, while a body that
    // is no dictionary gives kNoResult.
    account_.errorCode = resultCode(body, "error");
    // The table above reads no stamina, so the refill is done here: with 12 of 50 points, stamina
    // becomes 50, and a full time of 0 marks it as full. The price tracked is the one from the
    // last "shop/list".
    if (account_.errorCode == 0 && api == VnAPI::ShopStaminaFullCharge) {
        account_.staminaFullTime = 0;
        account_.stamina = account_.staminaMax;
        VnDevice::promoTrackOmbryCoin("stamina_full", account_.fullChargePrice);
    } else if (account_.errorCode == 0) {
        VnDevice::promoTrackOmbryCoin("unit_expand", account_.unitExtendedPrice);
    }
    save();
}

// A missing status reads as 0, which matches no case, so the purchase is left unfinished. Nothing
// is saved here, as the balances come back with "user/data".
void VnUserEntity::readChargeVerification(const engine::Dictionary& body)
{
    switch (static_cast<Verification>(toIntFromObject(body["status"]))) {
    case Verification::Forged:
    // Both refusals leave the balances alone.
    case Verification::SomebodyElses: VnChargeController::finishSession(account_.transactionId); break;
    case Verification::Granted: {
        // A balance that the answer leaves out keeps its value instead of dropping to 0.
        ifPresent(asText).read(account_.payGold, body["pay_gold"]);
        ifPresent(asText).read(account_.freeGold, body["free_gold"]);
        VnChargeController::finishTransactionWithId(account_.transactionId);
        const Product product = productOf(VnChargeManager::getInstance().deliveredRow);
        VnDevice::promoTrackPurchase(product.productId, product.price,
                                     VnChargeManager::getInstance().getPromoPriceCurrency());
        break;
    }
    }
}

} // namespace velorn

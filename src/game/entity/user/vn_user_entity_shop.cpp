// The requests and answers of the shop, and of buying the premium currency in the store.

#include "game/entity/fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"
#include "game/platform/vn_device.h"

namespace velorn {

std::optional<engine::Dictionary> VnUserEntity::fetchShopRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::ChargeList:
    case VnAPI::ShopList:
    case VnAPI::ShopMaxUnitExtend:
    case VnAPI::ShopStaminaFullCharge: return engine::Dictionary();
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
        if (body.ifDictionary())
            account_.varnexTransactionId = body["varnex_trans_id"].string();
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
    account_.errorCode = resultCode(body, "error");
    if (account_.errorCode == 0 && api == VnAPI::ShopStaminaFullCharge) {
        account_.staminaFullTime = 0;
        account_.stamina = account_.staminaMax;
        VnDevice::promoTrackOmbryCoin("stamina_full", account_.fullChargePrice);
    } else if (account_.errorCode == 0) {
        VnDevice::promoTrackOmbryCoin("unit_expand", account_.unitExtendedPrice);
    }
    save();
}

} // namespace velorn

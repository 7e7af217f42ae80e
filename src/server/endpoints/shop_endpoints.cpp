/*
 * Sells box space and stamina for Ombry coins, and exchanges legacy souls for the offers of the
 * catalog. Purchases go through pay and answer with purchaseResult, whether they succeed or not.
 * Exchanges test everything that can refuse them before they spend, and remember the finished
 * offers in Exchanges.
 */
#include "server/catalog.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/stamina.h"

namespace server {
namespace {

enum class ShopError { None = 0, TooPoor = 170001, BoxAtLimit = 170002, StaminaFull = 170003 };
enum class ExchangeStatus { Done = 0, NotOffered = 240001, TooFewSouls = 240003, NoRoom = 240004 };

/// The offers have no end; this is the span that they are said to run for.
constexpr Seconds kOfferSpan = 30 * kDay;

// The ids of the offers exchanged so far, stored under kKey.
struct Exchanges {
    static constexpr std::string_view kKey = "exchanges";

    std::set<int> done;

    void fields(auto field) { field("done", done); }
};

Json list(Call& call)
{
    const Catalog::Shop& shop = call.catalog().shop;
    return {
        {"max_unit_extend", {{"num", shop.boxStep}, {"price", shop.boxPrice}, {"limit", shop.boxLimit}}},
        {"stamina_full_charge", {{"price", shop.staminaPrice}}},
    };
}

// Takes the price as part of the test, so it has to be the last check before the goods are handed
// over.
ShopError pay(Player& player, int price)
{
    return spend(player, {RewardType::OmbryCoins, 0, price}) ? ShopError::None : ShopError::TooPoor;
}

/// The game takes these balances over even from a refusal.
Json purchaseResult(const Player& player, ShopError error)
{
    return {
        {"error", error}, {"max_unit", {{"after", player.maxUnits}}}, {"ombry_coin", {{"after", goldJson(player)}}}};
}

Json extendBox(Call& call)
{
    const Catalog::Shop& shop = call.catalog().shop;
    Player& player = call.player();
    // The limit is tested first, so a refusal there costs nothing. Landing exactly on the limit is
    // allowed: with a step of 5 and a limit of 100, a box of 95 grows and one of 96 is refused.
    const ShopError error =
        player.maxUnits + shop.boxStep > shop.boxLimit ? ShopError::BoxAtLimit : pay(player, shop.boxPrice);
    if (error == ShopError::None)
        player.maxUnits += shop.boxStep;
    return purchaseResult(player, error);
}

Json chargeStamina(Call& call)
{
    // Full stamina is refused before pay is reached, so no coins are taken for it.
    const ShopError error = currentStamina(call) == maxStamina(call)
                                ? ShopError::StaminaFull
                                : pay(call.player(), call.catalog().shop.staminaPrice);
    if (error == ShopError::None)
        refillStamina(call);
    return purchaseResult(call.player(), error);
}

// Shared by the listing and the exchange, so that the price shown is the price taken.
Reward costOf(const Catalog::Offer& offer)
{
    return {RewardType::LegacySouls, 0, offer.souls};
}

Json listOffers(Call& call)
{
    Json offers = Json::array();
    for (const Catalog::Offer& offer : call.catalog().offers) {
        // Both dates are counted from the start of the current day, so the span moves along with
        // the calendar.
        offers.push_back({
            {"id", offer.id},
            {"title", offer.title},
            {"product", offer.product},
            {"cost", std::vector{costOf(offer)}},
            {"start_date", startOfDay(call.now())},
            {"end_date", startOfDay(call.now()) + kOfferSpan},
            {"is_once", offer.once},
            {"is_done", call.state<Exchanges>().done.contains(offer.id)},
        });
    }
    return offers;
}

Json exchange(Call& call)
{
    std::set<int>& done = call.state<Exchanges>().done;
    const Catalog::Offer* offer = call.catalog().offers.find(call.args.integer("id"));
    // An unknown id and a single offer already used get the same answer.
    if (!offer || (offer->once && done.contains(offer->id)))
        return {{"status", ExchangeStatus::NotOffered}};
    // Tested before the souls are spent, as a product without room must not be paid for.
    if (obstacleTo(call, {offer->product}) != Obstacle::None)
        return {{"status", ExchangeStatus::NoRoom}};
    if (!spend(call.player(), costOf(*offer)))
        return {{"status", ExchangeStatus::TooFewSouls}};

    grant(call, offer->product);
    // Repeatable offers are recorded too; for them the entry only sets "is_done" and does not
    // block another exchange.
    done.insert(offer->id);
    return {{"status", ExchangeStatus::Done}, {"reward", offer->product}};
}

} // namespace

Endpoints shopEndpoints()
{
    return {
        {"shop/list", list},           {"shop/max_unit_extend", extendBox}, {"shop/stamina_full_charge", chargeStamina},
        {"exchange/list", listOffers}, {"exchange/do", exchange},
    };
}

} // namespace server

/*
 * Lists the gachas on offer and carries out draws. A draw goes in a fixed order: pay checks and
 * takes the price, then draw adds the units and records them, and the balances are read last so
 * that the answer shows what is left. The list and the payment both take the undiscounted price
 * from priceOf, so they agree on which ways of paying a gacha accepts. A draw that cannot be made
 * is an ordinary answer with an error code and no new units.
 */
#include "server/adventure.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/gacha_history.h"
#include "server/player/tutorials.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kMaxDraws = 10;
constexpr int kCannotPayThatWay = -1;

enum class PayType { Points = 1, OmbryCoins = 2, Tickets = 3, Item = 4, TreasureSeries = 5 };
enum class DrawError { None = 0, NotOffered = 1, TooPoor = 2, UnitBoxFull = 3 };

/// The cost of one draw, with a count of 0 when the gacha is not paid that way.
Reward priceOf(const masters::Gacha& gacha, PayType payType)
{
    // The one price field serves two currencies: a gacha of kind Points is priced in gacha points,
    // any other in Ombry coins, and the currency that does not apply gets a count of 0.
    const bool takesPoints = gacha.kind == masters::GachaKind::Points;
    switch (payType) {
    case PayType::Points: return {RewardType::GachaPoints, 0, takesPoints ? gacha.price : 0};
    case PayType::OmbryCoins: return {RewardType::OmbryCoins, 0, takesPoints ? 0 : gacha.price};
    case PayType::Tickets: return {RewardType::GachaTickets, 0, gacha.tickets};
    case PayType::Item: return {RewardType::Item, gacha.item.id, gacha.item.num};
    default: return {};
    }
}

Json balances(const Player& player)
{
    return {
        {"ombry_coins", goldJson(player)}, {"gacha_point", player.gachaPoints}, {"gacha_ticket", player.gachaTickets}};
}

Json offerJson(Call& call, const masters::Gacha& gacha)
{
    // Counts the whole draws that the balance covers: 250 points at a price of 100 give 2. A
    // result of 0 means payable but too poor, while -1 means not payable that way; the test for a
    // positive price also prevents a division by zero.
    const auto affordable = [&](PayType payType) {
        const Reward price = priceOf(gacha, payType);
        return price.num > 0 ? balance(call.player(), price.type, price.id) / price.num : kCannotPayThatWay;
    };
    const Json available = {
        {"ombry_coin", affordable(PayType::OmbryCoins)}, {"gacha_ticket", affordable(PayType::Tickets)},
        {"gacha_point", affordable(PayType::Points)},    {"items", affordable(PayType::Item)},
        {"treasureseries", kCannotPayThatWay},
    };

    Json rates = Json::array();
    for (const masters::GachaRate& rate : gacha.rates)
        rates.push_back({{"rarity", rate.rarity}, {"percentage", rate.percent}, {"units", rate.units}});

    // The contains test below gives 0 for a gacha never drawn from, where at alone would throw.
    const auto& draws = call.state<GachaHistory>().draws;
    return {
        {"id", gacha.id},
        {"gachagroup_id", gacha.id},
        {"name", gacha.title},
        {"type", gacha.kind},
        {"price", gacha.price},
        {"discount_price", discountPrice(call, gacha)},
        {"available_num", available},
        {"drawed_num", draws.contains(gacha.id) ? draws.at(gacha.id) : 0},
        {"background_image", gacha.background},
        {"infos", rates},
    };
}

Json list(Call& call)
{
    Json body = balances(call.player());
    body["gachas"] = Json::array();
    for (const masters::Gacha& gacha : call.world().gachas) {
        // Gachas that belong to a series are kept off the list; pay accepts
        // PayType::TreasureSeries for them.
        if (gacha.series == 0)
            body["gachas"].push_back(offerJson(call, gacha));
    }
    return body;
}

// Takes the price as well as judging: once this returns None the draw has been paid for, and the
// caller must hand out the units.
DrawError pay(Call& call, const masters::Gacha& gacha, PayType payType, int count)
{
    // As on the screens, one free place is enough for ten draws.
    if (!call.player().hasRoomForUnit())
        return DrawError::UnitBoxFull;
    if (payType == PayType::TreasureSeries) {
        // A treasure series pays for exactly one draw, and only from a gacha that belongs to a
        // series.
        if (gacha.series == 0 || count != 1)
            return DrawError::NotOffered;
        return spendTreasureSeries(call, gacha.id) ? DrawError::None : DrawError::TooPoor;
    }

    Reward cost = priceOf(gacha, payType);
    if (cost.num == 0)
        return DrawError::NotOffered;
    // The discount holds for a single draw paid in Ombry coins; 0 stands for no discount.
    const int discount = payType == PayType::OmbryCoins && count == 1 ? discountPrice(call, gacha) : 0;
    // At a price of 5, three draws cost 15; a single draw with a discount price of 2 costs 2.
    cost.num = discount > 0 ? discount : cost.num * count;
    if (!spend(call.player(), cost))
        return DrawError::TooPoor;
    // Noted only after spend has succeeded, so an attempt the player cannot afford leaves no mark.
    if (discount > 0)
        call.state<GachaHistory>().discountDay[gacha.id] = call.today();
    return DrawError::None;
}

Json draw(Call& call)
{
    const masters::Gacha* gacha = call.world().gachas.find(call.args.integer("ggm_id"));
    // The cast lets any integer through; a number without an enumerator falls to the default of
    // priceOf.
    const auto payType = static_cast<PayType>(call.args.integer("pay_type"));
    const int count = call.args.integer("draw_num");
    // An unknown gacha or a count outside 1 to 10 never reaches pay, which is also what keeps the
    // null pointer from being dereferenced.
    const DrawError error =
        gacha && count >= 1 && count <= kMaxDraws ? pay(call, *gacha, payType, count) : DrawError::NotOffered;

    Json units = Json::array();
    if (error == DrawError::None) {
        for (int i = 0; i < count; ++i) {
            const Unit& unit = addDrawnUnit(call, *gacha);
            units.push_back({{"id", unit.id}, {"um_id", unit.masterId}});
        }
        // Counts units and not requests: a draw of ten adds 10. A gacha drawn from for the first
        // time starts at 0.
        call.state<GachaHistory>().draws[gacha->id] += count;
        finishTutorial(call, kFirstDrawTutorial);
        noteDraws(call, gacha->id, count);
    }

    Json body = balances(call.player());
    body["error"] = error;
    body["new_units"] = units;
    return body;
}

} // namespace

Endpoints gachaEndpoints()
{
    return {{"gacha/list", list}, {"gacha/draw", draw}};
}

} // namespace server

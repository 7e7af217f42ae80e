/*
 * Builds a well-provided account by creating an ordinary one and then adding to it through the
 * same calls that serve players, such as grant, addUnit and deliver. The amounts come from the
 * constants here, and the kinds of units, items and senders from the world's tables and the
 * catalog. The stocking functions work on the context's current player, so the account has to be
 * created before they run.
 */
#include "server/player/stocked_account.h"

#include "server/adventure.h"
#include "server/catalog.h"
#include "server/core/context.h"
#include "server/player/account.h"
#include "server/player/social.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kLevel = 20;
constexpr int kJewelsOfEachKind = 20;
constexpr int kFreePlaces = 30;
constexpr int kGachaItemDraws = 3;

constexpr Reward kPurse[] = {
    {RewardType::Coins, 0, 1'000'000}, {RewardType::OmbryCoins, 0, 500},    {RewardType::GachaPoints, 0, 10'000},
    {RewardType::GachaTickets, 0, 10}, {RewardType::LegacySouls, 0, 2'000},
};

void stockUnits(Context& context)
{
    const auto& units = context.world().units;
    for (const masters::Unit& unit : units) {
        addUnit(context, unit.id);
        // True for the first unit of a class-up line: it leads to another and no other leads to
        // it. Of a line A, B, C only A gets the second copy, and a unit without a line gets none.
        if (unit.nextId != 0 && std::ranges::find(units, unit.id, &masters::Unit::nextId) == units.end())
            addUnit(context, unit.id, unit.maxLevel);
    }

    Player& player = context.player();
    // Counts the units just added, so it has to follow the loop above. The box grows by whole shop
    // steps, and may end with more than the 30 free places.
    while (player.maxUnits < std::ssize(player.units) + kFreePlaces)
        player.maxUnits += context.catalog().shop.boxStep;
}

void stockItems(Context& context)
{
    for (const masters::Item& item : context.world().items) {
        if (item.type == masters::ItemType::Jewel)
            grant(context, {RewardType::Item, item.id, kJewelsOfEachKind});
    }
    // A gacha that lists 5 of its item adds 15. Gachas that share an item each add their own.
    for (const masters::Gacha& gacha : context.world().gachas)
        grant(context, {RewardType::Item, gacha.item.id, gacha.item.num * kGachaItemDraws});
}

/// A page and more of mail, on top of the welcome letters and the first friends' greetings that every account gets: a
/// request from all who would apply in time, and every reply of each friend.
void stockMail(Context& context)
{
    for (const Catalog::SimulatedPlayer& row : context.catalog().players) {
        // A row that applies later is not also treated as a friend, even if it is marked as one.
        if (row.appliesAfter > 0) {
            deliver(context, context.uid(),
                    {.type = MailType::FriendRequest, .sender = row.id, .message = row.greeting});
        } else if (row.startsAsFriend) {
            for (const std::string& reply : row.replies)
                deliver(context, context.uid(), {.type = MailType::Message, .sender = row.id, .message = reply});
        }
    }
}

} // namespace

AccountKeys createStockedAccount(Context& context, const std::string& name, const std::string& deviceId)
{
    Player& player = createAccount(context, deviceId, deviceId);
    player.name = name;
    for (const masters::Tutorial& tutorial : context.world().tutorials)
        player.finishedTutorials.insert(tutorial.id);

    grant(context, {RewardType::Experience, 0, context.world().userLevel(kLevel).exp});
    for (const Reward& reward : kPurse)
        grant(context, reward);
    stockUnits(context);
    stockItems(context);
    stockMail(context);
    stockAdventure(context);
    return {player.uid, deviceId, player.code, issueTransferCode(context)};
}

} // namespace server

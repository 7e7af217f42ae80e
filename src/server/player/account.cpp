/*
 * Creates accounts, binds them to a device and a portal id, and moves them by aliases, which the
 * database resolves from a code or an id to a uid. The functions work on the acting player, so
 * createAccount switches to the new uid before it touches any state. Issuing a transfer code
 * replaces the former one and drops any claim, claiming replaces the former claim, and binding a
 * device uses up the code.
 */
#include "server/player/account.h"

#include "common/encoding.h"
#include "server/catalog.h"
#include "server/core/context.h"
#include "server/core/database.h"
#include "server/core/session.h"
#include "server/player/simulated_players.h"
#include "server/player/social.h"
#include "server/player/stamina.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

/// The ids below are the simulated players'.
constexpr int kFirstUid = 1001;
// Together these keep a friend code at nine digits, from 100,000,000 to 999,999,999, which an int
// still holds.
constexpr int kLowestFriendCode = 100'000'000;
constexpr int kFriendCodeCount = 900'000'000;

struct ChargeLimit {
    int belowAge;
    int yen;
};
// Must stay in ascending order of age, since the first row that fits decides.
constexpr ChargeLimit kChargeLimits[] = {{16, 5000}, {20, 20000}};

int newFriendCode(Context& context)
{
    int code = 0;
    do
        code = kLowestFriendCode + context.roll(kFriendCodeCount);
    while (context.database().resolve(Alias::FriendCode, std::to_string(code)));
    context.database().setAlias(Alias::FriendCode, std::to_string(code), context.uid());
    return code;
}

void equip(Context& context, Player& player)
{
    const masters::Starter& starter = context.world().starter;
    for (std::size_t place = 0; place < starter.deck.size(); ++place)
        player.decks[0].at(place) = addUnit(context, starter.deck[place]).id;
    // Gives each deck the first deck's leader, so none starts without one; the other places of the
    // later decks stay empty.
    for (Player::Deck& deck : player.decks)
        deck[0] = player.decks[0][0];
    for (const int masterId : starter.spare)
        addUnit(context, masterId);
    grant(context, starter.rewards);
    refillStamina(context);
}

} // namespace

int Account::chargeLimitIn(int month) const
{
    // Whole years count: 191 months after birth is age 15 and gives 5000, 192 months is 16 and
    // gives 20000, and 240 months matches no row.
    for (const auto [belowAge, yen] : kChargeLimits) {
        if (birthMonth != 0 && (month - birthMonth) / 12 < belowAge)
            return yen;
    }
    return 0;
}

Player& createAccount(Context& context, const std::string& deviceId, const std::string& portalId)
{
    // A last uid of 1500 gives 1501; an empty database, or one with only simulated players, gives
    // 1001.
    const int last = context.database().lastOwner(Player::kKey);
    context.actAs(std::max(kFirstUid, last == 0 ? 0 : last + 1));

    Player& player = context.player();
    player.uid = context.uid();
    player.code = newFriendCode(context);
    player.lastAccess = context.now();
    player.loginDay = context.today();
    player.maxUnits = context.catalog().shop.boxSize;
    bindDevice(context, deviceId, portalId);
    equip(context, player);

    meetSimulatedPlayers(context);
    for (const Catalog::Letter& letter : context.catalog().welcomeLetters)
        sendPresent(context, player.uid, letter.message, letter.presents);
    return player;
}

void bindDevice(Context& context, const std::string& deviceId, const std::string& portalId)
{
    Account& account = context.state<Account>();
    account.deviceDigest = digestOf(deviceId);
    account.hasTransferCode = false;
    closeSessions(context);

    Database& database = context.database();
    database.removeAliases(Alias::TransferCode, context.uid());
    database.removeAliases(Alias::PortalId, context.uid());
    // Without this check, accounts that have no portal id would all contend for the same empty
    // alias.
    if (!portalId.empty())
        database.setAlias(Alias::PortalId, portalId, context.uid());
}

std::string issueTransferCode(Context& context)
{
    // The largest multiple of 10 that a byte can reach. Bytes from 250 to 255 are drawn again,
    // since they would make the digits 0 to 5 likelier than the others.
    constexpr unsigned char kFairLimit = 250;
    std::string code;
    while (code.size() < kTransferCodeLength) {
        if (const auto byte = static_cast<unsigned char>(common::randomBytes(1)[0]); byte < kFairLimit)
            code += static_cast<char>('0' + byte % 10);
    }

    context.database().removeAliases(Alias::PortalClaim, context.uid());
    context.database().removeAliases(Alias::TransferCode, context.uid());
    context.database().setAlias(Alias::TransferCode, code, context.uid());
    context.state<Account>().hasTransferCode = true;
    return code;
}

void claimAccount(Context& context, const std::string& portalId)
{
    context.database().removeAliases(Alias::PortalClaim, context.uid());
    context.database().setAlias(Alias::PortalClaim, portalId, context.uid());
}

Player* findByFriendCode(Context& context, int code)
{
    const auto uid = context.database().resolve(Alias::FriendCode, std::to_string(code));
    Player* player = uid ? context.findPlayer(*uid) : nullptr;
    // A player who has no name yet is answered like an unknown code.
    return player && !player->name.empty() ? player : nullptr;
}

} // namespace server

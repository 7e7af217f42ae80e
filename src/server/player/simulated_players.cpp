/*
 * Makes the catalog's simulated players and lets them behave like people towards the acting
 * player. Whatever they are to do is stored as an errand with a due time in the acting player's
 * own state. Nothing runs by itself: errands wait until letSimulatedPlayersAct is called, which
 * carries out those that are due, oldest first, and removes them. Whether an errand still makes
 * sense is decided only then, by the friendships and the mailbox of that moment.
 */
#include "server/player/simulated_players.h"

#include "server/catalog.h"
#include "server/core/context.h"
#include "server/core/database.h"
#include "server/player/social.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

// One thing that the simulated player `uid` will do towards the player whose state holds it: ask
// for friendship, accept it, or answer a message.
struct Errand {
    enum class Kind { Apply, Accept, Reply };

    Kind kind = Kind::Apply;
    int uid = 0;
    Seconds due = 0;

    void fields(auto field)
    {
        field("kind", kind);
        field("uid", uid);
        field("due", due);
    }
};

struct Errands {
    static constexpr std::string_view kKey = "errands";

    std::vector<Errand> waiting;

    void fields(auto field) { field("waiting", waiting); }
};

/// Each of a simulated player's units has dug part of the way to its next level, a fifth to four fifths, so that its
/// gauge shows something.
int expIntoLevel(const World& world, const Unit& unit, int seed)
{
    const masters::Unit& master = masterOf(world, unit);
    // The highest level has no next one to measure the way to.
    if (unit.level >= master.maxLevel)
        return 0;
    constexpr int kFifths = 5;
    // With 100 left to the next level, a seed of 2001 gives 2001 % 4 + 1 = 2 fifths, so 40.
    // Consecutive seeds give different fifths, so the four units of a deck differ.
    return (world.unitExpAt(master, unit.level + 1) - unit.exp) * (seed % (kFifths - 1) + 1) / kFifths;
}

void schedule(Context& context, Errand::Kind kind, int uid, Seconds delay)
{
    context.state<Errands>().waiting.push_back({kind, uid, context.now() + delay});
}

void carryOut(Context& context, const Errand& errand, const Catalog::SimulatedPlayer& actor)
{
    const auto write = [&](MailType type, const std::string& message) {
        // Dated when the errand fell due, not when it is carried out, so mail that waited for the
        // player's return shows the earlier time.
        deliver(context, context.uid(), {.type = type, .sender = actor.id, .message = message, .created = errand.due});
    };

    const bool friends = isFriend(context, actor.id);
    // An errand whose condition no longer holds does nothing and is not tried again, for instance
    // an application from someone who is a friend by now.
    if (errand.kind == Errand::Kind::Apply && !friends && !context.state<Mailbox>().hasRequestFrom(actor.id)) {
        write(MailType::FriendRequest, actor.greeting);
    } else if (errand.kind == Errand::Kind::Accept && !friends && hasRoomForFriend(context, context.player())) {
        makeFriends(context, context.player(), context.stateOf<Player>(actor.id));
        write(MailType::Message, actor.greeting);
    } else if (errand.kind == Errand::Kind::Reply && friends) {
        write(MailType::Message, actor.replies.at(context.roll(static_cast<int>(actor.replies.size()))));
    }
}

} // namespace

void createSimulatedPlayers(Context& context)
{
    for (const Catalog::SimulatedPlayer& row : context.catalog().players) {
        // Existing players are left as they are, so a repeated run adds only the new rows of the
        // catalog.
        if (context.findPlayer(row.id))
            continue;
        context.actAs(row.id);
        Player& player = context.player();
        // This replaces the whole record, so the units and the deck have to come after it.
        player = {.uid = row.id, .code = row.code, .name = row.name, .simulated = true, .level = row.level};
        // Starts at the experience of that level, so that the two agree.
        player.exp = context.world().userLevel(row.level).exp;
        for (std::size_t place = 0; place < row.deck.size(); ++place) {
            Unit& unit = addUnit(context, row.deck[place], row.unitLevel);
            unit.exp += expIntoLevel(context.world(), unit, row.id + static_cast<int>(place));
            player.decks[0].at(place) = unit.id;
        }
        context.database().setAlias(Alias::FriendCode, std::to_string(row.code), row.id);
    }
}

std::vector<Player*> simulatedPlayers(Context& context)
{
    std::vector<Player*> players;
    for (const Catalog::SimulatedPlayer& row : context.catalog().players) {
        if (Player* player = context.findPlayer(row.id); player && player->simulated && !player->name.empty())
            players.push_back(player);
    }
    // The order follows the uids, whatever order the catalog has.
    std::ranges::sort(players, {}, &Player::uid);
    return players;
}

void meetSimulatedPlayers(Context& context)
{
    for (const Catalog::SimulatedPlayer& row : context.catalog().players) {
        // With no delay, the call at the end carries this out at once, so the new account already
        // has this friend and a greeting.
        if (row.startsAsFriend)
            schedule(context, Errand::Kind::Accept, row.id, 0);
        else if (row.appliesAfter > 0)
            schedule(context, Errand::Kind::Apply, row.id, row.appliesAfter * kMinute);
    }
    letSimulatedPlayersAct(context);
}

void applyToSimulatedPlayer(Context& context, int uid)
{
    schedule(context, Errand::Kind::Accept, uid, kSimulatedAnswerDelay);
}

void writeToSimulatedPlayer(Context& context, int uid)
{
    schedule(context, Errand::Kind::Reply, uid, kSimulatedAnswerDelay);
}

void letSimulatedPlayersAct(Context& context)
{
    std::vector<Errand>& waiting = context.state<Errands>().waiting;
    // The search and the erasing below need this order. Being stable, it keeps errands with the
    // same due time in the order in which they were scheduled.
    std::ranges::stable_sort(waiting, {}, &Errand::due);
    // The first errand that is not due yet; one due exactly now is still carried out.
    const auto later = std::ranges::upper_bound(waiting, context.now(), {}, &Errand::due);
    // Nothing called in this loop may schedule an errand for the same player, since a growing
    // vector would invalidate the iterators.
    for (auto errand = waiting.begin(); errand != later; ++errand) {
        // An errand of a player who has left the catalog is dropped without effect.
        if (const auto* actor = context.catalog().players.find(errand->uid))
            carryOut(context, *errand, *actor);
    }
    waiting.erase(waiting.begin(), later);
}

bool awaitsSimulatedPlayer(Context& context, int uid)
{
    return std::ranges::any_of(context.state<Errands>().waiting, [&](const Errand& errand) {
        // Only a pending acceptance counts; applications and replies that wait do not.
        return errand.kind == Errand::Kind::Accept && errand.uid == uid;
    });
}

} // namespace server

/*
 * Keeps each player's friends and mail as two records, Friends and Mailbox, which are looked up
 * through the context and changed in place. Mail sent from here goes through deliver, which
 * numbers it and bounds the box. isFriend and profileJson look from the acting player's side,
 * while the other functions are told whom they concern. Simulated players are special throughout:
 * their room comes from the catalog, their last access is computed, and no friend list is written
 * for them.
 */
#include "server/player/social.h"

#include "server/catalog.h"
#include "server/core/context.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

constexpr std::size_t kMaxMails = 200;
// Multiplied by the uid, so that they do not all share one time: uid 2 was last seen 74 minutes
// ago, uid 3 111 minutes ago.
constexpr Seconds kSimulatedAbsence = 37 * kMinute;

Json leaderJson(const World& world, const Unit& leader)
{
    const masters::Unit& master = masterOf(world, leader);
    Json json = unitJson(world, leader);
    json.update({
        {"name", master.name},
        {"rare", master.rarity},
        {"attr", master.job},
        {"cost", master.cost},
        {"skill_id_1", master.activeSkill},
        {"skill_id_2", master.passiveSkill},
        {"crit", master.critical},
    });
    return json;
}

} // namespace

bool Mailbox::hasRequestFrom(int uid) const
{
    return std::ranges::any_of(
        mails, [&](const Mail& mail) { return mail.type == MailType::FriendRequest && mail.sender == uid; });
}

void deliver(Context& context, int uid, Mail mail)
{
    Mailbox& box = context.stateOf<Mailbox>(uid);
    // A full box loses its oldest mail, but never a present that is still to be collected.
    if (box.mails.size() >= kMaxMails) {
        // The mails are in order of arrival, so the first match is the oldest. If every mail still
        // holds presents to collect, none is dropped and the box grows past the limit.
        const auto oldest =
            std::ranges::find_if(box.mails, [](const Mail& old) { return old.presents.empty() || old.received; });
        if (oldest != box.mails.end())
            box.mails.erase(oldest);
    }
    // Counted apart from the size of the box, so the id of an erased mail is not given out again.
    mail.id = ++box.lastId;
    if (mail.created == 0)
        mail.created = context.now();
    box.mails.push_back(std::move(mail));
}

void sendPresent(Context& context, int uid, std::string message, std::vector<Reward> presents)
{
    // The defaults do the rest: type Office, sender 0, and a creation time of 0 that deliver
    // replaces with now.
    deliver(context, uid, {.message = std::move(message), .presents = std::move(presents)});
}

bool isFriend(Context& context, int uid)
{
    return context.state<Friends>().uids.contains(uid);
}

bool hasRoomForFriend(Context& context, const Player& player)
{
    if (const auto* simulated = context.catalog().players.find(player.uid))
        return !simulated->listIsFull;
    return std::ssize(context.stateOf<Friends>(player.uid).uids) < context.world().userLevel(player.level).maxFriends;
}

// Written on both sides at once. The lists are sets, so repeating the call changes nothing.
void makeFriends(Context& context, const Player& one, const Player& other)
{
    // A simulated player is the friend of every newcomer, and nothing asks whom they have: their list would only grow
    // with the sign-ups, and be read and written whole with each.
    for (const auto& [owner, friendUid] : {std::pair(&one, other.uid), std::pair(&other, one.uid)}) {
        if (!owner->simulated)
            context.stateOf<Friends>(owner->uid).uids.insert(friendUid);
    }
}

Seconds lastAccessOf(Context& context, const Player& player)
{
    return player.simulated ? context.now() - player.uid * kSimulatedAbsence : player.lastAccess;
}

Json profileJson(Context& context, const Player& other)
{
    const Friends& friends = context.state<Friends>();
    const Json user = {
        {"uid", other.uid},
        {"code", other.code},
        {"name", other.name},
        {"lv", other.level},
        {"image", other.leader().masterId},
        {"last_access", lastAccessOf(context, other)},
        {"favorite", friends.favorites.contains(other.uid) ? 1 : 0},
        {"agreed", friends.uids.contains(other.uid) ? 1 : 0},
    };
    return {{"user", user}, {"unit", leaderJson(context.world(), other.leader())}};
}

} // namespace server

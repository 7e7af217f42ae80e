/*
 * Answers the friend list, friend code search, friend requests, favourites and the partner list. A
 * request to a real player is a FriendRequest mail in the addressee's mailbox; accept looks for
 * that mail, makes the friendship and then drops the request. Handlers that take friend_uid
 * resolve it through addressee, which refuses the caller's own uid and unknown players. Search and
 * apply report expected outcomes as codes in the body, while the other failures end the call as
 * refusals.
 */
#include "server/core/call.h"
#include "server/core/database.h"
#include "server/endpoints/endpoints.h"
#include "server/player/account.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"
#include "server/player/social.h"

namespace server {
namespace {

constexpr int kHighestFriendCode = 999'999'999;
// Limits the strangers alone; friends in the partner list are not counted.
constexpr std::size_t kStrangersOffered = 5;

enum class SearchStatus { Found = 0, NoSuchPlayer = 1, NotACode = 2, OwnCode = 3 };
enum class ApplyResult { Sent = 0, AlreadyFriends = 1, AlreadyApplied = 2, OwnListFull = 3, TheirListFull = 4 };

const Player& addressee(Call& call)
{
    const int uid = call.args.integer("friend_uid");
    require(uid != call.uid(), "that is the player themselves");
    return required(call.findPlayer(uid), "no such player");
}

Json list(Call& call)
{
    Json friends = Json::array();
    for (const int uid : call.state<Friends>().uids)
        friends.push_back(profileJson(call, call.stateOf<Player>(uid)));
    return friends;
}

Json search(Call& call)
{
    const int code = call.args.integer("code");
    // Zero, negative numbers and anything above nine digits are answered here, without a lookup.
    if (code < 1 || code > kHighestFriendCode)
        return {{"status", SearchStatus::NotACode}};
    // Tested before the lookup, or players who enter their own code could be shown themselves as a
    // find.
    if (code == call.player().code)
        return {{"status", SearchStatus::OwnCode}};
    const Player* found = findByFriendCode(call, code);
    if (!found)
        return {{"status", SearchStatus::NoSuchPlayer}};

    Json body = profileJson(call, *found);
    body["status"] = SearchStatus::Found;
    return body;
}

// Only judges; apply does the sending. The order of the tests picks the reason given: someone who
// is already a friend gets AlreadyFriends even when a list is full.
ApplyResult judgeApplication(Call& call, const Player& other)
{
    if (isFriend(call, other.uid))
        return ApplyResult::AlreadyFriends;
    // A pending request is found in one of two places: awaitsSimulatedPlayer answers for simulated
    // players, the addressee's mailbox for real ones. Without this test, applying twice would
    // deliver a second mail.
    if (awaitsSimulatedPlayer(call, other.uid) || call.stateOf<Mailbox>(other.uid).hasRequestFrom(call.uid()))
        return ApplyResult::AlreadyApplied;
    if (!hasRoomForFriend(call, call.player()))
        return ApplyResult::OwnListFull;
    return hasRoomForFriend(call, other) ? ApplyResult::Sent : ApplyResult::TheirListFull;
}

Json apply(Call& call)
{
    const Player& other = addressee(call);
    const ApplyResult result = judgeApplication(call, other);
    if (result == ApplyResult::Sent && other.simulated)
        applyToSimulatedPlayer(call, other.uid);
    else if (result == ApplyResult::Sent)
        deliver(call, other.uid, {.type = MailType::FriendRequest, .sender = call.uid()});
    return {{"failed", result}};
}

// Takes the request that "from" sent out of the mailbox of "to". Other mails from that sender
// stay, and nothing happens if there is no request.
void dropRequest(Call& call, int from, int to)
{
    std::erase_if(call.stateOf<Mailbox>(to).mails,
                  [&](const Mail& mail) { return mail.type == MailType::FriendRequest && mail.sender == from; });
}

// The game reads nothing of this answer and goes on to delete the request, so a refusal has to be an error.
Json accept(Call& call)
{
    const Player& other = addressee(call);
    // For players who are already friends the checks are skipped, so repeating an accept succeeds
    // and merely clears leftover requests.
    if (!isFriend(call, other.uid)) {
        require(call.state<Mailbox>().hasRequestFrom(other.uid), "that player has not applied");
        // Room is checked again on both sides, since either list may have filled up after the
        // request was sent.
        require(hasRoomForFriend(call, call.player()) && hasRoomForFriend(call, other), "a friend list is full");
        makeFriends(call, call.player(), other);
    }
    dropRequest(call, other.uid, call.uid());
    // Both players may have applied to each other; the crossing request would otherwise stay in
    // the other mailbox.
    dropRequest(call, call.uid(), other.uid);
    return emptyBody();
}

Json unfriend(Call& call)
{
    // Removes the uid from favorites too, so that no favourite is left who is not a friend. A uid
    // that is not there is simply ignored.
    const auto forget = [&](int owner, int uid) {
        call.stateOf<Friends>(owner).uids.erase(uid);
        call.stateOf<Friends>(owner).favorites.erase(uid);
    };
    const Player& other = addressee(call);
    forget(call.uid(), other.uid);
    // A simulated player keeps no list; see makeFriends.
    if (!other.simulated)
        forget(other.uid, call.uid());
    return emptyBody();
}

Json favorite(Call& call)
{
    const Player& other = addressee(call);
    require(isFriend(call, other.uid), "not a friend");
    std::set<int>& favorites = call.state<Friends>().favorites;
    // The argument is the wanted state and not a toggle, so sending the same value twice changes
    // nothing more.
    if (call.args.integer("favorite") != 0)
        favorites.insert(other.uid);
    else
        favorites.erase(other.uid);
    return profileJson(call, other);
}

/// Every friend, and then the strangers whose rank is nearest to the player's.
Json listPartners(Call& call)
{
    Json partners = list(call);
    for (Json& partner : partners)
        partner["type"] = "friend";

    // Enough of the nearest to have as many left once the player and their friends are set aside.
    const std::size_t passed = call.state<Friends>().uids.size() + 1;
    // With 3 friends, passed is 4 and the 9 nearest are asked for. Even if the player and all 3
    // friends are among them, 5 strangers remain.
    std::vector<int> strangers = call.database().nearestInLevel(call.player().level, kStrangersOffered + passed);
    std::erase_if(strangers, [&](int uid) { return uid == call.uid() || isFriend(call, uid); });
    // The minimum matters: resizing a shorter list straight to 5 would pad it with uid 0.
    strangers.resize(std::min(strangers.size(), kStrangersOffered));
    for (const int uid : strangers) {
        partners.push_back(profileJson(call, call.stateOf<Player>(uid)));
        partners.back()["type"] = "other";
    }
    return partners;
}

} // namespace

// No entry sets needsSession, so all of these keep the default of true.
Endpoints friendEndpoints()
{
    return {
        {"friend/list", list},          {"friend/search_by_code", search}, {"friend/apply", apply},
        {"friend/add", accept},         {"friend/delete", unfriend},       {"friend/favorite", favorite},
        {"partner/list", listPartners},
    };
}

} // namespace server

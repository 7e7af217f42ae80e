/*
 * Serves the player's mailbox: paged listing, messages to friends, opening, deleting and
 * collecting presents. Handlers look up mails in the caller's own mailbox, so the id of a mail
 * that is not there counts as not found; send alone writes to someone else, by way of deliver or
 * writeToSimulatedPlayer. Collecting is split in two: judgeReceipt decides without changing
 * anything, and receive then marks the mail and grants its presents.
 */
#include "server/core/call.h"
#include "server/core/text.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"
#include "server/player/social.h"

namespace server {
namespace {

constexpr int kMailsPerPage = 10;
constexpr std::size_t kMaxMessageLength = 256;

enum class SendStatus { Sent = 0, BadText = 1, NotAFriend = 2 };
enum class ReceiveError { None = 0, ItemsFull = 20009, NothingToReceive = 110004, UnitBoxFull = 110005 };

// The pointer leads into the mailbox's vector, so use it before mails are added or removed. The
// key is a parameter because requests name the id differently: "mail_id" for open, "mid" for
// receive.
Mail* findMail(Call& call, const char* key)
{
    std::vector<Mail>& mails = call.state<Mailbox>().mails;
    const auto found = std::ranges::find(mails, call.args.integer(key), &Mail::id);
    return found != mails.end() ? &*found : nullptr;
}

Json mailJson(Call& call, const Mail& mail)
{
    // For a friend's message, "contents" is what lights the reply button.
    const bool contents = mail.type == MailType::Message ? isFriend(call, mail.sender) : !mail.presents.empty();
    Json json = {
        {"id", std::to_string(mail.id)}, {"type", mail.type},      {"sender_uid", mail.sender},
        {"message", mail.message},       {"contents", contents},   {"received_flg", mail.received},
        {"read_flg", mail.read},         {"create", mail.created},
    };
    // The field is left out when the sender is not a player that can be found.
    if (const Player* sender = call.findPlayer(mail.sender))
        json["sender"] = profileJson(call, *sender);
    return json;
}

Json list(Call& call)
{
    const std::vector<Mail>& mails = call.state<Mailbox>().mails;
    const int count = static_cast<int>(mails.size());
    // Rounds up: 10 mails make 1 page and 11 make 2. An empty mailbox still has 1 page, which
    // keeps the bounds of the clamp below in order.
    const int pages = std::max(1, (count + kMailsPerPage - 1) / kMailsPerPage);
    // Deleting the only mail of the last page makes the game ask for a page that is gone.
    const int page = std::clamp(call.args.integer("page"), 1, pages);

    Json data = Json::array();
    // Walks from the end of the vector, so the mails stored last come first. With 23 mails, page 3
    // covers ages 20 to 22, which are the indices 2, 1 and 0.
    for (int age = (page - 1) * kMailsPerPage; age < std::min(count, page * kMailsPerPage); ++age)
        data.push_back(mailJson(call, mails[count - 1 - age]));
    return {{"page", page}, {"max_page", pages}, {"data", data}};
}

Json send(Call& call)
{
    const int uid = call.args.integer("friend_uid");
    const std::string message = call.args.text("message");
    if (isBlank(message) || characterCount(message) > kMaxMessageLength || hasHiddenCharacter(message, "\r\n"))
        return {{"status", SendStatus::BadText}};
    // Comes before the lookup of the other player below, so that a uid that is no friend's goes no
    // further.
    if (!isFriend(call, uid))
        return {{"status", SendStatus::NotAFriend}};

    // A simulated player is told only who wrote; the text itself is not passed on.
    if (call.stateOf<Player>(uid).simulated)
        writeToSimulatedPlayer(call, uid);
    else
        deliver(call, uid, {.type = MailType::Message, .sender = call.uid(), .message = message});
    return {{"status", SendStatus::Sent}};
}

Json open(Call& call)
{
    required(findMail(call, "mail_id"), "no such mail").read = true;
    return emptyBody();
}

// An accepted friend request is gone before the game deletes it, so an unknown id is no error.
Json discard(Call& call)
{
    const int id = call.args.integer("mail_id");
    std::erase_if(call.state<Mailbox>().mails, [&](const Mail& mail) { return mail.id == id; });
    return emptyBody();
}

// A missing mail, one already received and one without presents all get the same answer. The null
// test has to stay first, since the other two read the mail.
ReceiveError judgeReceipt(Call& call, const Mail* mail)
{
    if (!mail || mail->received || mail->presents.empty())
        return ReceiveError::NothingToReceive;
    switch (obstacleTo(call, mail->presents)) {
    case Obstacle::UnitBoxFull: return ReceiveError::UnitBoxFull;
    case Obstacle::ItemsFull: return ReceiveError::ItemsFull;
    default: return ReceiveError::None;
    }
}

Json receive(Call& call)
{
    Mail* mail = findMail(call, "mid");
    const ReceiveError error = judgeReceipt(call, mail);
    std::vector<Reward> presents;
    if (error == ReceiveError::None) {
        // Marking the mail as received is what makes a second request end in NothingToReceive. The
        // presents are copied before the grant, so the answer does not need the mail pointer after
        // it.
        mail->read = mail->received = true;
        presents = mail->presents;
        grant(call, presents);
    }
    // On an error the presents are still an empty list, so both fields are present either way.
    return {{"error", error}, {"received_contents", presents}};
}

} // namespace

Endpoints mailEndpoints()
{
    return {
        {"mail/list", list},      {"mail/send_to_friend", send}, {"mail/open", open},
        {"mail/delete", discard}, {"mail/receive", receive},
    };
}

} // namespace server

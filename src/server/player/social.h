#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"
#include "server/player/rewards.h"

#include <set>

// What players are to each other: friends, and the mail between them.

namespace server {

class Context;
struct Player;

struct Friends {
    static constexpr std::string_view kKey = "friends";

    std::set<int> uids;
    std::set<int> favorites;

    void fields(auto field)
    {
        field("uids", uids);
        field("favorites", favorites);
    }
};

enum class MailType { Office = 1, Message = 2, FriendRequest = 3 };

struct Mail {
    int id = 0;
    MailType type = MailType::Office;
    int sender = 0;
    std::string message;
    std::vector<Reward> presents;
    Seconds created = 0;
    bool read = false;
    bool received = false;

    void fields(auto field)
    {
        field("id", id);
        field("type", type);
        field("sender", sender);
        field("message", message);
        field("presents", presents);
        field("created", created);
        field("read", read);
        field("received", received);
    }
};

struct Mailbox {
    static constexpr std::string_view kKey = "mailbox";

    std::vector<Mail> mails; ///< Oldest first.
    int lastId = 0;

    bool hasRequestFrom(int uid) const;

    void fields(auto field)
    {
        field("mails", mails);
        field("last_id", lastId);
    }
};

/// Gives the mail its id, and the present time unless it has one.
void deliver(Context& context, int uid, Mail mail);

/// A mail from the game's office to the player `uid`, with presents to collect.
void sendPresent(Context& context, int uid, std::string message, std::vector<Reward> presents);

bool isFriend(Context& context, int uid);
bool hasRoomForFriend(Context& context, const Player& player);
void makeFriends(Context& context, const Player& one, const Player& other);

/// When the player last played. Simulated players are never away for long.
Seconds lastAccessOf(Context& context, const Player& player);

/// {"user", "unit"}: another player and their leader, as the acting player sees them.
Json profileJson(Context& context, const Player& other);

} // namespace server

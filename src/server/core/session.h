#pragma once

#include "common/scramble.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Context;

/// The values of a request's "vm". Any other means that the body is not scrambled.
inline constexpr int kBuiltInScramble = 1;
inline constexpr int kOwnScramble = 2;

/// How a request came, and therefore how its answer goes back, even when that answer hands out a new key or pattern.
struct Channel {
    std::string session; ///< Empty when the built-in key was used.
    int uid = 0;         ///< The session's owner.
    std::string key;
    int scrambleType = 0;
    std::optional<common::ScramblePattern> pattern;
};

struct SessionKeys {
    std::string session;
    std::string key;
};

// An answer may be lost and the game restarted before it asks again. So whenever a new session or pattern is handed
// out, the one that the request used stays good beside it.

/// The channel of a session string, with its owner and key; none when the session is not known.
std::optional<Channel> findChannel(Context& context, const std::string& session);

/// The patterns that the player's game may be using, the newest first.
std::vector<common::ScramblePattern> patternsOf(Context& context, int uid);

/// Starts a session for the acting player, and ends their others but that of `current`.
SessionKeys openSession(Context& context, const Channel& current);

void closeSessions(Context& context);

/// Makes up a new pattern for the acting player.
common::ScramblePattern renewPattern(Context& context, const Channel& current);

} // namespace server

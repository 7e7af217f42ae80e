#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"
#include "server/world.h"

#include <map>

namespace server {

class Context;
struct Player;

/// Clearing this mission lets a player ask for rescue and rescue others.
inline constexpr masters::MissionRef kRescueUnlock{4, 4};
inline constexpr Seconds kRescueLifetime = kDay;
inline constexpr Seconds kRescueCooldown = 30 * kMinute;
/// A request that no real player has answered by then is answered by a simulated one...
inline constexpr Seconds kSimulatedRescueDelay = 10 * kMinute;
/// ...unless it lies deeper than they can dig.
inline constexpr int kSimulatedRescueDepth = 350;

/// The game's own numbers.
enum class RescueStatus { None = 0, Waiting = 1, Rescued = 2, Expired = 3 };

/// A fallen party's call for help. A player has one at a time.
struct RescueRequest {
    int uid = 0;
    RescueStatus status = RescueStatus::None;
    int dungeon = 0;
    int mission = 0;
    int depth = 0;
    int unitMasterId = 0;
    std::string message;
    Seconds posted = 0;
    int failedAttempts = 0;

    bool isAt(int dungeonId, int missionIndex) const { return dungeon == dungeonId && mission == missionIndex; }

    void fields(auto field)
    {
        field("uid", uid);
        field("status", status);
        field("dungeon", dungeon);
        field("mission", mission);
        field("depth", depth);
        field("unit_master_id", unitMasterId);
        field("message", message);
        field("posted", posted);
        field("failed_attempts", failedAttempts);
    }
};

/// Everybody's requests, by user id.
struct RescueBoard {
    static constexpr std::string_view kKey = "rescue_board";

    std::map<int, RescueRequest> requests;

    void fields(auto field) { field("requests", requests); }
};

struct RescueRecord {
    int rescuer = 0;
    Seconds time = 0;
    int failedAttempts = 0;
    std::vector<int> deck; ///< The rescuer's, as unit master ids.

    void fields(auto field)
    {
        field("rescuer", rescuer);
        field("time", time);
        field("failed_attempts", failedAttempts);
        field("deck", deck);
    }
};

struct RescueHistory {
    static constexpr std::string_view kKey = "rescue_history";

    std::vector<RescueRecord> records; ///< Of the player's own requests, the latest first.
    Seconds nextSimulatedCalls = 0;    ///< Until then no simulated player falls for this player's sake.
    /// The calls of others that this player has had a free dig to: when each was posted, by the victim's id.
    std::map<int, Seconds> freeDigs;

    void fields(auto field)
    {
        field("records", records);
        field("next_simulated_calls", nextSimulatedCalls);
        field("free_digs", freeDigs);
    }
};

/// The board, after the simulated rescues and the expiries that have fallen due.
RescueBoard& currentRescueBoard(Context& context);

/// The acting player's own request, of status None when there is none.
RescueRequest& ownRescueRequest(Context& context);

/// From when the acting player may post again; 0 when that is now.
Seconds nextRescueTime(Context& context);

/// The waiting requests of others in missions that the acting player can play, oldest first. When there are none, a few
/// simulated players post theirs, at most once an hour.
std::vector<RescueRequest> answerableRequests(Context& context);

/// Marks the request of `victimUid` as answered by `rescuer`, unless somebody was quicker.
void rescue(Context& context, int victimUid, const Player& rescuer, Seconds time);

/// A request as the game reads it, in a list or at the start of a dig.
Json victimJson(Context& context, const RescueRequest& request);

} // namespace server

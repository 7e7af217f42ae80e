/*
 * Lets a player ask for rescue from the dig under way, shows the requests that the player may
 * answer, and reports on the player's own request and past rescues. Adding checks the place, the
 * unit and the message against the current run and the player's progress before it writes the
 * request. What is posted there is what check reads back through ownRescueRequest.
 */
#include "server/adventure/dig_run.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/core/call.h"
#include "server/core/text.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/social.h"

#include <algorithm>

namespace server {
namespace {

// The editor takes ten characters, but the default message may be longer.
constexpr std::size_t kMessageLength = 30;

// The panel has room for one victim a mission: the one who has waited longest.
Json list(Call& call)
{
    const int dungeonId = call.args.integer("dm_id");
    Json victims = Json::object();
    // emplace leaves a key that is already there alone, so the first request met for a mission
    // wins. This relies on answerableRequests giving the longest waiting first.
    for (const RescueRequest& request : answerableRequests(call)) {
        if (request.dungeon == dungeonId)
            victims.emplace(std::to_string(request.mission), victimJson(call, request));
    }
    return {{"dungeon", {{"dm_id", dungeonId}, {"victims", victims}}}};
}

Json add(Call& call)
{
    const DigRun& run = call.state<DigRun>();
    const masters::MissionRef place{call.args.integer("dm_id"), call.args.integer("mission_index")};
    const masters::Mission& mission = required(call.world().mission(place), "no such mission");
    // The place comes from the request, so it has to match the run that the server holds.
    require(run.dungeon == place.dungeon && run.mission == place.index, "that dig is not under way");
    // The mission was found above, which is what lets its dungeon be used here without a null
    // test.
    require(call.state<Progress>().hasCleared(kRescueUnlock) &&
                call.world().dungeons.find(place.dungeon)->kind == masters::DungeonKind::Normal,
            "there is no rescue here");
    const int unitMasterId = call.args.integer("um_id");
    require(call.player().knownUnits.contains(unitMasterId), "no such unit");
    const std::string message = call.args.text("message");
    require(characterCount(message) <= kMessageLength && !hasHiddenCharacter(message), "not a fit message");

    // A time of 0 means that a request may be posted now. Otherwise the answer gives the seconds
    // left and the standing request stays as it was: a next time of 1000 at 940 gives 60.
    if (const Seconds next = nextRescueTime(call); next != 0)
        return {{"timeleft", next - call.now()}};
    // Replaces the earlier request as a whole. The reported depth is held between the start of the
    // run and one short of the goal: from 0 towards 100, a report of 150 becomes 99. The start
    // must therefore lie below the goal.
    ownRescueRequest(call) = {.uid = call.uid(),
                              .status = RescueStatus::Waiting,
                              .dungeon = place.dungeon,
                              .mission = place.index,
                              .depth = std::clamp(call.args.integer("depth"), run.startDepth, mission.goalDepth - 1),
                              .unitMasterId = unitMasterId,
                              .message = message,
                              .posted = call.now()};
    return {{"timeleft", 0}};
}

Json check(Call& call)
{
    const RescueRequest& own = ownRescueRequest(call);
    // Without a request the answer holds the status alone.
    Json victim = own.status == RescueStatus::None ? Json::object() : victimJson(call, own);
    victim["status"] = own.status;
    return {{"victim", victim}};
}

Json logs(Call& call)
{
    // Called for its effect only, and before the history is read, so that the records come from
    // the state it leaves.
    currentRescueBoard(call);
    Json entries = Json::array();
    for (const RescueRecord& record : call.state<RescueHistory>().records) {
        // The pointer is used directly, so a record's rescuer has to be a player that findPlayer
        // knows.
        const Player& rescuer = *call.findPlayer(record.rescuer);
        entries.push_back({{"rescued_date", record.time},
                           {"failed_num", record.failedAttempts},
                           {"deck_info", record.deck},
                           {"rescued_by_user",
                            {{"uid", rescuer.uid},
                             {"username", rescuer.name},
                             {"last_access", lastAccessOf(call, rescuer)},
                             {"lv", rescuer.level},
                             {"friend", isFriend(call, rescuer.uid)},
                             {"leader_unit_master_id", rescuer.leader().masterId},
                             {"leader_unit_level", rescuer.leader().level}}}});
    }
    return {{"logs", entries}};
}

} // namespace

Endpoints victimEndpoints()
{
    return {{"victim/list", list}, {"victim/add", add}, {"victim/check", check}, {"victim/logs", logs}};
}

} // namespace server

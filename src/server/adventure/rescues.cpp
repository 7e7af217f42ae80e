/*
 * Runs the shared board on which fallen parties call for help. A request goes from Waiting to
 * Rescued through `rescue`, or to Expired when its time is up, and `currentRescueBoard` applies
 * what has fallen due when it is read. Simulated players stand on both sides: they answer calls of
 * real players after a while, and post their own when the acting player finds none to answer.
 */
#include "server/adventure/rescues.h"

#include "server/adventure/progress.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kRecordsKept = 20;
constexpr Seconds kSimulatedCallInterval = kHour;
// A victim must lie clear of the rows that the dig empties at the start and at the goal.
constexpr int kVictimMargin = 16;

// The first two fall in the same mission, so that one dig can free both.
constexpr std::array kSimulatedCalls{"Help!", "Over here!", "So dark..."};

template <typename T>
T takeAtRandom(Context& context, std::vector<T>& choices)
{
    // `choices` must not be empty. Erasing what was taken keeps it from being taken twice.
    const auto chosen = choices.begin() + context.roll(static_cast<int>(choices.size()));
    T taken = *chosen;
    choices.erase(chosen);
    return taken;
}

bool canAnswerIn(Context& context, masters::MissionRef place)
{
    const masters::Dungeon* dungeon = context.world().dungeons.find(place.dungeon);
    const masters::Mission* mission = context.world().mission(place);
    return mission && dungeon->kind == masters::DungeonKind::Normal && isPlayable(context, *dungeon, *mission);
}

void postSimulatedCalls(Context& context, RescueBoard& board)
{
    std::vector<masters::MissionRef> places;
    for (const masters::Dungeon& dungeon : context.world().dungeons) {
        for (const masters::Mission& mission : dungeon.missions) {
            if (dungeon.vehicles.empty() && canAnswerIn(context, {dungeon.id, mission.index}))
                places.push_back({dungeon.id, mission.index});
        }
    }
    std::vector<Player*> callers = simulatedPlayers(context);
    // A player has one entry on the board, so a new call would overwrite one that is still
    // waiting.
    std::erase_if(callers, [&](const Player* one) { return board.requests[one->uid].status == RescueStatus::Waiting; });

    masters::MissionRef place;
    for (std::size_t call = 0; call < kSimulatedCalls.size() && !callers.empty() && !places.empty(); ++call) {
        // The second call keeps the place of the first; the third takes another.
        if (call != 1)
            place = takeAtRandom(context, places);
        const Player& caller = *takeAtRandom(context, callers);
        const masters::Mission& mission = *context.world().mission(place);
        board.requests[caller.uid] = {.uid = caller.uid,
                                      .status = RescueStatus::Waiting,
                                      .dungeon = place.dungeon,
                                      .mission = place.index,
                                      .depth =
                                          mission.startDepth + context.roll(mission.goalDepth - mission.startDepth),
                                      .unitMasterId = caller.leader().masterId,
                                      .message = kSimulatedCalls[call],
                                      .posted = context.now()};
    }
}

int placedDepth(const World& world, const RescueRequest& request)
{
    const masters::Mission* mission = world.mission({request.dungeon, request.mission});
    if (!mission)
        return request.depth;
    // In a mission from 100 to 200 the victim lies at 116 to 184, so 190 becomes 184. The maximum
    // comes last, so in a mission of fewer than 32 rows the margin at the start wins.
    return std::max(mission->startDepth + kVictimMargin, std::min(request.depth, mission->goalDepth - kVictimMargin));
}

} // namespace

RescueBoard& currentRescueBoard(Context& context)
{
    RescueBoard& board = context.shared<RescueBoard>();
    for (auto& [uid, request] : board.requests) {
        // The rescue is dated to when it fell due, even if the board is read much later.
        const Seconds answered = request.posted + kSimulatedRescueDelay;
        // Comes before the expiry, so a shallow call first seen after two days is still rescued.
        // Calls of simulated players are left for real ones.
        if (request.status == RescueStatus::Waiting && answered <= context.now() &&
            request.depth <= kSimulatedRescueDepth && !context.findPlayer(uid)->simulated) {
            if (std::vector<Player*> rescuers = simulatedPlayers(context); !rescuers.empty())
                rescue(context, uid, *takeAtRandom(context, rescuers), answered);
        }
        if (request.status == RescueStatus::Waiting && request.posted + kRescueLifetime <= context.now())
            request.status = RescueStatus::Expired;
    }
    return board;
}

RescueRequest& ownRescueRequest(Context& context)
{
    // Creates an entry of status None for a player without one. References into a map stay valid
    // as others are added.
    return currentRescueBoard(context).requests[context.uid()];
}

Seconds nextRescueTime(Context& context)
{
    const Seconds posted = ownRescueRequest(context).posted;
    // The wait counts from the posting, whatever became of the request: posted at 12:00, it gives
    // 12:30 until then and 0 from 12:30 on.
    return posted != 0 && posted + kRescueCooldown > context.now() ? posted + kRescueCooldown : 0;
}

std::vector<RescueRequest> answerableRequests(Context& context)
{
    if (!context.state<Progress>().hasCleared(kRescueUnlock))
        return {};
    RescueBoard& board = currentRescueBoard(context);
    const auto collect = [&] {
        std::vector<RescueRequest> waiting;
        for (const auto& [uid, request] : board.requests) {
            if (uid != context.uid() && request.status == RescueStatus::Waiting &&
                canAnswerIn(context, {request.dungeon, request.mission}))
                waiting.push_back(request);
        }
        std::ranges::stable_sort(waiting, {}, &RescueRequest::posted);
        return waiting;
    };
    Seconds& nextCalls = context.state<RescueHistory>().nextSimulatedCalls;
    if (nextCalls <= context.now() && collect().empty()) {
        // Set even if no call can be posted, so the missions are not searched again within the
        // hour.
        nextCalls = context.now() + kSimulatedCallInterval;
        postSimulatedCalls(context, board);
    }
    return collect();
}

void rescue(Context& context, int victimUid, const Player& rescuer, Seconds time)
{
    // Takes the board directly, since `currentRescueBoard` calls `rescue` while the request still
    // waits, and the two would go round without end. Throws if the victim has no entry.
    RescueRequest& request = context.shared<RescueBoard>().requests.at(victimUid);
    if (request.status != RescueStatus::Waiting)
        return;
    request.status = RescueStatus::Rescued;

    RescueRecord record{rescuer.uid, time, request.failedAttempts, {}};
    for (const std::string& member : rescuer.decks[rescuer.activeDeck]) {
        if (const Unit* unit = rescuer.findUnit(member))
            record.deck.push_back(unit->masterId);
    }
    // Belongs to the victim, who need not be the acting player.
    std::vector<RescueRecord>& records = context.stateOf<RescueHistory>(victimUid).records;
    records.insert(records.begin(), std::move(record));
    // The minimum lets this only cut: 21 records become 20, while 5 stay 5 instead of being filled
    // up with blank ones.
    records.resize(std::min(records.size(), kRecordsKept));
}

Json victimJson(Context& context, const RescueRequest& request)
{
    const masters::Unit* leader = context.world().units.find(request.unitMasterId);
    // The owner reads the depth as stored, others the one moved clear of the emptied rows.
    const bool own = request.uid == context.uid();
    return {{"uid", request.uid},
            {"username", context.findPlayer(request.uid)->name},
            {"dm_id", request.dungeon},
            {"mission_index", request.mission},
            {"depth", own ? request.depth : placedDepth(context.world(), request)},
            {"um_id", request.unitMasterId},
            {"sm_id", leader ? leader->activeSkill : 0},
            {"timeleft", std::max<Seconds>(request.posted + kRescueLifetime - context.now(), 0)},
            {"message", request.message}};
}

} // namespace server

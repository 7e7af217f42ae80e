/*
 * Keeps the books of a running dig: its dungeon and missions, the blocks broken, weighted rewards,
 * warning rows and the cells hit in the current step. initialize() has to run first, since it
 * makes the skill, item and timer objects that later calls dereference. The hit list filled
 * through setHitPos() answers checkHit() and checkHitType() until clearHitPos() empties it.
 * Critical rewards, warnings and hits have limited room, and what no longer fits is dropped
 * silently.
 */
#include "game/dig/dig_system.h"

#include "engine/render/shader_program.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_timer_effect.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

/// Starting past the grace that follows a respawn, so that the first dig gets none.
constexpr int kFirstStepsSinceRespawn = 400;
constexpr int kFirstStepsSinceRespawnSpan = 1000;
constexpr float kHitReachInRows = 10;

/// An id that is not above 0 stands for one empty row.
int templateHeight(const DungeonResource& resource, int id)
{
    if (id <= 0)
        return 1;
    const MapTemplate* pattern = resource.getMapTemplate(id);
    return pattern ? pattern->height : 0;
}

engine::Point floored(engine::Point point)
{
    return {std::floor(point.x), std::floor(point.y)};
}

} // namespace

dig_system::dig_system()
    : stepsSinceRespawn(VnRandTool::randFromRange(kFirstStepsSinceRespawn, kFirstStepsSinceRespawnSpan))
{
    missionFrom.fill(kNone);
    missionTo.fill(kNone);
}

// Must stay where dig_skill, dig_item and dig_timerEffect are complete types: the header only
// declares them, and destroying the unique_ptr members needs their definitions.
dig_system::~dig_system()
{
    releaseLoopSE();
}

void dig_system::initialize()
{
    deck.initialize();
    initializeDeckStatus();
    resource.initialize_dungeon();
    timerEffect = std::make_unique<dig_timerEffect>();
    timerEffect->initialize(*this);
    item = std::make_unique<dig_item>();
    item->initialize(*this);
    skill = std::make_unique<dig_skill>(*this);
    lightTimer = 0;
    animClock = 0;
    hitStop = 0;
    startWait = 0;
    initLoopSE();
}

void dig_system::setCurDungeon(int id, int missionNumber)
{
    const auto worldMap = loadedEntity<VnMapEntity>();
    const VnMapEntity::Dungeon* known = worldMap.getDungeonWithId(id);
    // An unknown id leaves a blank record, yet the id and the mission number are stored all the
    // same.
    dungeon = known ? *known : VnMapEntity::Dungeon();
    dungeon.selectedMissionNumber = missionNumber;
    dungeonId = id;
    missionNo = missionNumber;
}

void dig_system::setDungeonMaster(std::unique_ptr<DungeonMaster> segmentList)
{
    resource.segmentList = std::move(segmentList);
    if (!resource.segmentList)
        return;
    for (SegmentParam& segment : resource.segmentList->segments) {
        // Set back to 0 so that a length already in the list is not added to. Ids {0, 7}, with
        // template 7 being 12 rows high, give 1 + 12 = 13.
        segment.rowLength = 0;
        for (const int id : segment.templateIds)
            segment.rowLength += templateHeight(resource, id);
    }
}

int dig_system::getMissionGoal() const
{
    return dungeonKind == DungeonType::Endless ? kEndlessGoal : missionTo[missionSlot()];
}

int dig_system::getCountMissionKind(SubMissonKind kind, int value) const
{
    switch (kind) {
    case SubMissonKind::Block:
    case SubMissonKind::Item:
    case SubMissonKind::Monster:
    case SubMissonKind::Switch: return dungeon.subMissionRecord.count(kind, value);
    case SubMissonKind::Depth: return static_cast<int>(digDepth_);
    case SubMissonKind::Energy: return skill->energyGained;
    }
    return 0;
}

void dig_system::storeBlockList()
{
    SubMissionCounts& tally = missionMaps[missionSlot()];
    // Each positive count is reset once it is transferred, so that no block counts twice. If the
    // tally holds 5 and the record 3, the tally becomes 8 and the record goes back to kRegistered;
    // a second call then adds nothing. The marker is never summed: a tally that still holds it
    // takes the count in its place.
    for (auto& [key, count] : dungeon.blockRecord.counts) {
        if (key.kind == SubMissonKind::Block) {
            // A kind that the tally lacks joins it: it was registered after a continue, and its blocks count too.
            const auto [entry, isNew] = tally.try_emplace(key, count);
            if (!isNew && count != MissionRecordSub::kRegistered)
                entry->second = entry->second == MissionRecordSub::kRegistered ? count : entry->second + count;
        }
        if (count > 0)
            count = MissionRecordSub::kRegistered;
    }
}

void dig_system::addCriticalRewards(int id, int weight)
{
    const auto free =
        std::ranges::find_if(criticalRewards_, [](const CriticalReward& slot) { return slot.weight == 0; });
    if (free != criticalRewards_.end())
        *free = {id, weight};
}

int dig_system::getCriticalRewards() const
{
    std::int64_t sum = 0;
    for (const CriticalReward& reward : criticalRewards_)
        sum += reward.weight;
    if (sum == 0)
        return 0;

    // Stopping at 0 as well gives the first reward one chance more than its weight, and the last one less.
    std::int64_t rest = VnRandTool::makeRandom(0) % sum;
    // With weights 3 and 2 the sum is 5: a draw of 3 falls to 0 at the first reward and takes it,
    // while a draw of 4 falls to 1, then to -1, and takes the second.
    for (const CriticalReward& reward : criticalRewards_) {
        rest -= reward.weight;
        if (rest <= 0)
            return reward.id;
    }
    return 0;
}

void dig_system::addMissionExtendReward(const Reward& reward, int key)
{
    auto group = std::ranges::find(missionRewards, key, &missionExtendRewards::key);
    if (group == missionRewards.end())
        group = missionRewards.insert(group, {.key = key});
    group->rewards.push_back(reward);
}

void dig_system::addWarningStart(int row)
{
    if (std::ranges::count(warnings, row, &WarningRange::start) > 0)
        return;
    if (const auto empty = std::ranges::find(warnings, kNone, &WarningRange::start); empty != warnings.end())
        *empty = {row, WarningRange::kOpenEnd};
}

void dig_system::addWarningEnd(int row)
{
    if (std::ranges::count(warnings, row, &WarningRange::end) > 0)
        return;
    // Ends pair with starts by slot order, not by row: after starts at 40 and 90, an end at 60
    // closes the range from 40, the first one still open.
    const auto open = std::ranges::find_if(
        warnings, [](const WarningRange& range) { return range.end == kNone || range.end == WarningRange::kOpenEnd; });
    if (open != warnings.end())
        open->end = row;
}

const dig_system::Hit* dig_system::findHit(engine::Point cell) const
{
    // Stored cells are floored too, so (3.2, 7.9) finds the hit on (3, 7). The pointer holds only
    // until hits_ next changes.
    const auto found = std::ranges::find(hits_, floored(cell), &Hit::cell);
    return found == hits_.end() ? nullptr : &*found;
}

void dig_system::setHitPos(int kind, engine::Point cell, int damage)
{
    if (std::abs(cell.y - leaderPos.y) <= kHitReachInRows && hits_.size() < kMaxHits && !findHit(cell))
        hits_.push_back({floored(cell), damage, kind + kHitKindBase});
}

int dig_system::checkHit(engine::Point cell) const
{
    const Hit* hit = findHit(cell);
    return hit ? hit->damage : kNone;
}

int dig_system::checkHitType(engine::Point cell) const
{
    const Hit* hit = findHit(cell);
    return hit ? hit->kind : kNone;
}

int dig_system::getShieldRate() const
{
    // Widened to 64 bits before the product can overflow, and rounded down: 50 of 120 gives 5000 /
    // 120 = 41. A maximum of 0 must not reach the division.
    return deck.shieldMax > 0 ? static_cast<int>(std::int64_t{shield_} * 100 / deck.shieldMax) : 0;
}

} // namespace velorn

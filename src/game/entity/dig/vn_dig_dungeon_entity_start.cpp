/*
 * Builds the request that starts a dig and unpacks its answer into the dig state. dungeonStart
 * reads the mission first, because the mission window and the rewards filled in afterwards from
 * the master tables depend on its index. Lists from the server are cut to the limits of the
 * structures that hold them. The digest of the dungeon is kept for the later requests of the same
 * dig.
 */
#include "game/dig/dig_system.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/item/reward_fields.h"
#include "game/entity/vn_entity_manager.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using engine::Value;
using BlockChance = SegmentParam::BlockChance;
using Offer = dig_system::ContinuePrices;

/// How deep a dig goes when the server names no mission.
constexpr int kDefaultGoalDepth = 50;
/// Places in a dungeon's "breakpoints".
constexpr std::size_t kBackgroundBreakpoint = 0;
// The background and the loop count are read from places 0 and 4; the places between them are not
// used here.
constexpr std::size_t kLoopBreakpoint = 4;
/// The kind of reward group that a mission's first clearing brings.
constexpr int kFirstClearGroup = 1;

constexpr auto kBlockChanceList =
    listOf(fields(field("id", &BlockChance::kind), field("probability", &BlockChance::percent)));

constexpr auto kOfferList =
    listOf(fields(field("price", &Offer::price), field("energy", &Offer::energy), field("hitpoint", &Offer::hitPoints),
                  field("continue_type", &Offer::continueType)));

constexpr auto kSubMissionFields =
    fields(field("type", &dig_system::subMissionKind), field("id", &dig_system::subMissionValue),
           field("value", &dig_system::subMissionTarget));

constexpr auto kSubMissionGroup = fields(group("sub_mission", kSubMissionFields));
constexpr auto kSubMissionRewardList =
    fields(field("sub_mission_rewards", &dig_system::subMissionRewards, listOf(kRewardFields)));
constexpr auto kContinuePriceList = fields(field("continue_prices", &dig_system::continuePrices, kOfferList));

int toInt(const Value& value)
{
    return VnEntity::toIntFromObject(value);
}

// Without a usable mission, slot 0 gets the range 0 to 50, and speedBase, missionIndex and
// missionNo keep their earlier values. The index is checked before it is used as a subscript.
void readMission(dig_system& system, const Value& mission)
{
    const int index = toInt(mission["index"]);
    if (!mission.ifDictionary() || !isMissionIndex(index)) {
        system.missionFrom.front() = 0;
        system.missionTo.front() = kDefaultGoalDepth;
        return;
    }
    system.speedBase = toInt(mission["from"]);
    system.dungeon.reachedDepthBefore = toInt(mission["reached_depth"]);
    system.missionFrom[index] = system.speedBase;
    system.missionTo[index] = toInt(mission["to"]);
    system.missionIndex = index;
    system.missionNo = index;
}

SegmentParam readSegment(const Value& object)
{
    SegmentParam segment{.environment = toInt(object["environment"])};
    for (const Value& entry : object["templates"].array()) {
        // Each insert adds at most `room` ids, so the list cannot pass kMaxTemplates and this
        // unsigned subtraction cannot wrap.
        const std::size_t room = SegmentParam::kMaxTemplates - segment.templateIds.size();
        const std::size_t length = std::max(toInt(entry["length"]), 0);
        // Templates come as runs: id 7 with length 3 becomes 7, 7, 7. A negative length counts as
        // 0, and a run that does not fit is cut short.
        segment.templateIds.insert(segment.templateIds.end(), std::min(length, room), toInt(entry["id"]));
    }

    kBlockChanceList.read(segment.blocks, object["block_probabilities"]);
    // The minimum makes this trim a long list without ever padding a short one.
    segment.blocks.resize(std::min(segment.blocks.size(), SegmentParam::kMaxBlocks));

    for (const Value& percent : object["color_probabilities"].array()) {
        // Colours are numbered from 1 by their place: [60, 0, 40] gives colour 1 60 percent,
        // colour 2 none and colour 3 40. An entry of 0 must therefore stay in the list.
        if (segment.colors.size() < SegmentParam::kMaxColors)
            segment.colors.push_back({.color = static_cast<int>(segment.colors.size()) + 1, .percent = toInt(percent)});
    }
    return segment;
}

std::unique_ptr<DungeonMaster> readSegmentList(const Value& array)
{
    auto list = std::make_unique<DungeonMaster>();
    for (const Value& object : array.array()) {
        if (list->segments.size() < DungeonMaster::kMaxSegments)
            list->segments.push_back(readSegment(object));
    }
    return list;
}

void readVictims(dig_rescue& rescue, const Value& array)
{
    // The primary victim is the one chosen on the map, whom the dig scene has set already.
    for (const Value& victim : array.array()) {
        // A victim without a "primary" flag counts as not primary and is added.
        if (victim.ifDictionary() && !VnEntity::toBoolFromObject(victim["primary"]))
            rescue.setVictim(toInt(victim["uid"]), toInt(victim["depth"]), toInt(victim["um_id"]),
                             victim["message"].string());
    }
}

struct RewardGroup {
    int kind = 0;
    std::vector<Reward> rewards;
};

/// Each group is its kind, a count, and that many triples. A count of 0 repeats the count of the group before.
std::vector<RewardGroup> readRewardGroups(const std::vector<int>& numbers)
{
    constexpr std::ptrdiff_t kHeadSize = 2;
    constexpr std::ptrdiff_t kTripleSize = 3;

    std::vector<RewardGroup> groups;
    int count = 0;
    // In 1, 2, 5, 0, 10, 6, 0, 20, 3, 0, 7, 0, 1, 8, 0, 1 the first group has kind 1 and count 2,
    // so it takes six numbers. The next has kind 3 and a count of 0, so it reuses 2 and takes the
    // last six.
    for (auto next = numbers.begin(); numbers.end() - next >= kHeadSize;) {
        const int kind = next[0];
        if (next[1] != 0)
            count = next[1];
        next += kHeadSize;
        const std::ptrdiff_t size = count * kTripleSize;
        // Checked before `next + size` is formed, which must not go past the end. A first group
        // with count 0 has nothing to repeat and stops the loop, as does a group that is cut
        // short; the groups already read are kept.
        if (count <= 0 || size > numbers.end() - next)
            break;
        groups.push_back({kind, rewardsFromTriples({next, next + size})});
        next += size;
    }
    return groups;
}

} // namespace

Dictionary VnDigDungeonEntity::startBody() const
{
    Dictionary body{
        {"dm_id", system_->dungeonId}, {"mission_index", system_->missionNo}, {"huid", system_->partnerUid}};
    // A restart takes precedence, so a victim's id is sent just for a fresh dig in rescue mode.
    if (system_->restartFlag)
        body.set("restart", "true");
    else if (system_->rescue.rescueMode)
        body.set("v_id", system_->rescue.victims.front().uid);

    engine::Array units;
    for (const auto& unit : system_->deck.units)
        units.emplace_back(unit.unitId.id);
    body.set("units", std::move(units));
    return body;
}

void VnDigDungeonEntity::dungeonStart(const Dictionary& body)
{
    dig_system& system = *system_;
    const Value& dungeon = body["dungeon"];

    readMission(system, dungeon["mission"]);
    system.dungeonKind = VnEntityManager::master<VnDungeonMasterEntity>().getDungeonMasterWithId(system.dungeonId).type;
    system.bgNo = toInt(dungeon["breakpoints"].at(kBackgroundBreakpoint));
    system.loopCount = toInt(dungeon["breakpoints"].at(kLoopBreakpoint));
    std::unique_ptr<DungeonMaster> segmentList = readSegmentList(dungeon["segments"]);
    readVictims(system.rescue, body["victims"]);
    kSubMissionGroup.read(system, body);
    // Hands the segment list over to the dig state; the local pointer must not be used after this.
    system.setDungeonMaster(std::move(segmentList));
    kSubMissionRewardList.read(system, body);
    system.setNextRescueTime(toInt(body["rescue"]));
    kContinuePriceList.read(system, body);
    // Taken over the whole "dungeon" value as received, including keys that nothing above reads.
    // resultDigest builds on it later.
    dungeonDigest_ = digest(dungeon);

    fillMissionWindow();
    fillCriticalRewards();
    // An event dungeon adds its rewards whatever has been completed. Elsewhere they are for a
    // mission not yet cleared: with 2 completed, selecting mission 3 adds them and selecting 2
    // does not.
    if (isEventDungeon(system.dungeonKind))
        eventAddExtendReward();
    else if (system.dungeon.selectedMissionNumber > system.dungeon.completedMissionIndex)
        normalAddExtendReward(system.dungeon.selectedMissionNumber);
}

void VnDigDungeonEntity::fillMissionWindow()
{
    for (int index = 1; index < kMissionSlots; ++index) {
        const auto mission = missionMaster_.getMissionMasterFromIdMindex(system_->dungeonId, index);
        // Two depths of 0 mark the end of the dungeon's missions, and the slots after it are left
        // untouched.
        if (mission.startDepth == 0 && mission.goalDepth == 0)
            break;
        // Also replaces the "to" that the server gave for the current mission.
        system_->missionTo[index] = mission.goalDepth;
        // Where the current mission starts is the server's word: a restart begins where the party fell.
        if (index != system_->missionIndex)
            system_->missionFrom[index] = mission.startDepth;
    }
}

void VnDigDungeonEntity::fillCriticalRewards()
{
    const auto mission = missionMaster_.getMissionMasterFromIdMindex(system_->dungeonId, system_->missionNo);
    const std::vector<int>& pairs = mission.criticalRewards;
    system_->initCriticalRewards();
    // The list holds pairs, and a leftover last number is ignored: 5, 2, 9 adds (5, 2) alone.
    // Writing the test as i + 1 also keeps it right for an empty list, where size() - 1 would
    // wrap.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        system_->addCriticalRewards(pairs[i], pairs[i + 1]);
}

// The mission is looked up by missionIndex, while `key` is the number under which its rewards are
// filed. Groups of other kinds are passed over here, though eventAddExtendReward takes them all.
void VnDigDungeonEntity::normalAddExtendReward(int key)
{
    const auto mission = missionMaster_.getMissionMasterFromIdMindex(system_->dungeonId, system_->missionIndex);
    for (const RewardGroup& group : readRewardGroups(mission.completedRewards)) {
        if (group.kind != kFirstClearGroup)
            continue;
        for (const Reward& reward : group.rewards)
            system_->addMissionExtendReward(reward, key);
    }
}

void VnDigDungeonEntity::eventAddExtendReward()
{
    // The last mission is the one before the first gap in the window; a window without a gap counts one past its
    // end, as the mission master may know a mission that the window has no room for.
    const auto& from = system_->missionFrom;
    // Relies on fillMissionWindow having run. The search skips slot 0, so a gap at slot 4 makes 3
    // the last mission.
    const auto gap = std::find(from.begin() + 1, from.end(), dig_system::kNone);
    const auto lastIndex = gap == from.end() ? kMissionSlots : gap - from.begin() - 1;
    // Begins at the current mission, so rewards of earlier ones are not added.
    for (int index = std::max(system_->missionNo, 0); index <= lastIndex; ++index) {
        const auto mission = missionMaster_.getMissionMasterFromIdMindex(system_->dungeonId, index);
        for (const RewardGroup& group : readRewardGroups(mission.completedRewards)) {
            for (const Reward& reward : group.rewards) {
                // Event points have a step of their own on the result screen.
                if (reward.type != REWARD_TYPE::Item || !isItemOfType(reward.id, ItemType::EventPoint))
                    system_->addMissionExtendReward(reward, index);
            }
        }
    }
}

} // namespace velorn

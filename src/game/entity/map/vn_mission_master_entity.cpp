/*
 * Loads and saves the mission table through shared field descriptions and finds missions by id, by
 * index or by dungeon and index. Play conditions are accepted in two forms but written in one. The
 * lookups for a single mission answer with a copy, or with a fresh record when nothing matches, so
 * callers never handle a null.
 */
#include "game/entity/map/vn_mission_master_entity.h"

#include "game/entity/fields.h"

#include <algorithm>

namespace velorn {
namespace {

using Master = VnMissionMasterEntity::MissionMaster;
using Condition = VnMissionMasterEntity::PlayCondition;

constexpr auto kConditionList =
    listOf(fields(field("type", &Condition::type), field("id", &Condition::id), field("num", &Condition::num)));

/// Objects, or one text of numbers that go three at a time: type, id, num.
void readConditions(std::vector<Condition>& conditions, const engine::Value& value)
{
    // Handles the list of objects; a text goes on to the steps below.
    kConditionList.read(conditions, value);
    if (!value.ifString())
        return;
    std::vector<int> numbers;
    // Adding 3 to the index, rather than taking 3 from the unsigned size, keeps a list shorter
    // than three from wrapping round. An incomplete group at the end is dropped: 2, 5, 3, 7 give
    // one condition of type 2, id 5 and num 3, and the 7 is ignored.
    asIntList.read(numbers, value);
    for (std::size_t i = 0; i + 3 <= numbers.size(); i += 3)
        conditions.push_back({numbers[i + 1], static_cast<Condition::Type>(numbers[i]), numbers[i + 2]});
}

// Writing always uses the list of objects, so conditions that arrived as text are saved in the
// other form and take the first path when loaded again.
constexpr auto kConditionsForm = form(readConditions, [](const auto& list) { return kConditionList.write(list); });

constexpr auto kMissionFields = fields(
    field("id", &Master::id), field("dungeon_master_id", &Master::dungeonMasterId),
    field("mission_index", &Master::missionIndex), field("sub_missions", &Master::subMissions, asIntList),
    field("sub_mission_rewards", &Master::subMissionRewards, asIntList), field("need_stamina", &Master::needStamina),
    field("exp", &Master::exp), field("start_depth", &Master::startDepth), field("goal_depth", &Master::goalDepth),
    field("completed_rewards", &Master::completedRewards, asIntList),
    field("play_conditions", &Master::playConditions, kConditionsForm),
    field("treasures", &Master::treasures, asIntList), field("souls", &Master::souls, asIntList),
    field("condition_dungeon_master_id", &Master::conditionDungeonMasterId),
    field("condition_mission_index", &Master::conditionMissionIndex), field("scroll_speed", &Master::scrollSpeed),
    field("max_deck_cost", &Master::maxDeckCost), field("require_unit_info", &Master::requireUnitInfo, asIntList),
    field("critical_rewards", &Master::criticalRewards, asIntList), field("name", &Master::name));

constexpr auto kStoredFields =
    fields(field("my_mission_master_list", &VnMissionMasterEntity::missions, listOf(kMissionFields)));

} // namespace

std::optional<engine::Dictionary> VnMissionMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnMissionMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

Master VnMissionMasterEntity::getMissionMasterFromId(int id) const
{
    return copyOrFresh(findBy(missions, &Master::id, id));
}

Master VnMissionMasterEntity::getMissionMasterFromMissionIndex(int missionIndex) const
{
    // The index alone does not tell dungeons apart; getMissionMasterFromIdMindex matches the
    // dungeon as well.
    return copyOrFresh(findBy(missions, &Master::missionIndex, missionIndex));
}

Master VnMissionMasterEntity::getMissionMasterFromIdMindex(int dungeonId, int missionIndex) const
{
    const auto found = std::ranges::find_if(missions, [&](const Master& mission) {
        return mission.dungeonMasterId == dungeonId && mission.missionIndex == missionIndex;
    });
    return found == missions.end() ? Master() : *found;
}

bool VnMissionMasterEntity::isExistNextMission(int dungeonId, int missionIndex) const
{
    // Searches for a mission that names the given one as its condition, not for the next index. A
    // mission with condition dungeon 4 and condition index 2 makes the answer true for 4 and 2,
    // even if it belongs to another dungeon.
    return std::ranges::any_of(missions, [&](const Master& mission) {
        return mission.conditionDungeonMasterId == dungeonId && mission.conditionMissionIndex == missionIndex;
    });
}

} // namespace velorn

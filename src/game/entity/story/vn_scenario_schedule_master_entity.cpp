/*
 * Converts the schedule table to and from its stored dictionary and finds rows in it. Reading and
 * writing share one set of field descriptions, so a key changed there changes in both directions.
 * The lookups search what decodeDictionary last loaded.
 */
#include "game/entity/story/vn_scenario_schedule_master_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Schedule = VnScenarioScheduleMasterEntity::ScenarioScheduleMaster;

constexpr auto kScheduleFields =
    fields(field("id", &Schedule::id), field("scenario_master_id", &Schedule::scenarioMasterId),
           field("condition_type", &Schedule::conditionType), field("condition_num", &Schedule::conditionNum),
           field("force", &Schedule::force));

constexpr auto kFileFields =
    fields(field("my_ss_master_list", &VnScenarioScheduleMasterEntity::schedules, listOf(kScheduleFields)));

} // namespace

std::optional<engine::Dictionary> VnScenarioScheduleMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnScenarioScheduleMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

const Schedule* VnScenarioScheduleMasterEntity::getScenarioScheduleMasterWithId(int id) const
{
    // The result points into schedules, so it must not be kept across another decodeDictionary.
    return findBy(schedules, &Schedule::id, id);
}

const Schedule* VnScenarioScheduleMasterEntity::getScenarioScheduleMasterWithConditionNu(int num) const
{
    // The condition number alone is compared; conditionType plays no part in the match.
    return findBy(schedules, &Schedule::conditionNum, num);
}

} // namespace velorn

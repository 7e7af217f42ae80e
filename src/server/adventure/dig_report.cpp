/*
 * Turns the arguments of a request into a DigReport. Negative counts are refused as malformed,
 * while counts that are too high are quietly cut to a ceiling. Entries that repeat an id are added
 * together, within one list and across missions.
 */
#include "server/adventure/dig_run.h"
#include "server/core/arguments.h"
#include "server/core/refusal.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kCountLimit = 9999;
constexpr int kDepthLimit = 999'999;

// A count of 12000 comes back as 9999, and one of -1 throws.
int limited(int count, int limit = kCountLimit)
{
    if (count < 0)
        throw Refusal{"a count is negative", ErrorCode::Malformed};
    return std::min(count, limit);
}

void addCounts(DigReport::Counts& counts, const std::vector<Arguments>& entries)
{
    for (const Arguments& entry : entries) {
        // operator[] starts a new id at 0. Both terms are at most 9999, so the sum cannot overflow
        // before it is cut: 6000 and then 6000 give 9999.
        int& count = counts[entry.integer("id")];
        count = limited(count + limited(entry.integer("num")));
    }
}

DigReport::Counts countsIn(const Arguments& args, const char* key)
{
    DigReport::Counts counts;
    addCounts(counts, args.objects(key));
    return counts;
}

/// Sums lists that come one for each mission. The game writes an empty object as "".
DigReport::Counts countsOverMissions(const Arguments& args, const char* key)
{
    DigReport::Counts counts;
    // A missing key and the "" of an empty object both end here as no counts.
    if (!args.has(key) || !args.json().at(key).is_object())
        return counts;
    const Arguments missions(args.json().at(key));
    for (const auto& mission : missions.json().items())
        addCounts(counts, missions.objects(mission.key().c_str()));
    return counts;
}

} // namespace

DigReport DigReport::read(const Arguments& args)
{
    int skillUses = 0;
    for (const Arguments& slot : args.objects("skill_count")) {
        for (const Json& uses : slot.json())
            skillUses = limited(skillUses + limited(toInteger(uses)));
    }
    // Unlike a count, a negative depth is not refused but becomes 0.
    return {.depth = std::clamp(args.integer("depth"), 0, kDepthLimit),
            .blocks = countsOverMissions(args, "blocks"),
            .resources = countsIn(args, "resources"),
            .jewels = countsOverMissions(args, "jewels"),
            .materias = countsIn(args, "materias"),
            .monsters = countsIn(args, "monsters"),
            .freedVictims = args.integers("v_ids"),
            .bonusValue = args.integer("sub_mission_value"),
            .energy = limited(args.integer("energy")),
            .skillUses = skillUses,
            .criticalHits = limited(args.integer("critical_count"))};
}

} // namespace server

#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"
#include "server/world.h"

#include <map>

namespace server {

class Arguments;
class Context;

/// The dig that a player has started and not yet ended. Starting another abandons it.
struct DigRun {
    static constexpr std::string_view kKey = "dig_run";

    int dungeon = 0; ///< 0 when there is none.
    int mission = 0;
    int startDepth = 0;
    int partner = 0;          ///< A user id, or 0.
    std::vector<int> victims; ///< Of a rescue dig: the one that was chosen, then the others who lie there.
    bool restart = false;     ///< It starts from where the player was rescued.
    bool continued = false;
    std::map<int, int> collectRates; ///< The percentage that the party's skills add to an item, by its id.
    std::map<int, int> kindRates;    ///< The percentage that they add to a block kind's share of the random cells...
    std::map<int, int> typeRates;    ///< ...and to that of a block type's kinds.
    std::vector<int> activeSkills;   ///< Of the party, one a member that has one.
    int coolDownChange = 0;          ///< In milliseconds: what the party's skills add to each active skill's.
    int killEnergy = 0;              ///< What the party's skills give for a monster that is not beaten by hand.
    std::string digest;              ///< Of the dungeon that was sent; the game proves each later request with it.
    Seconds started = 0;

    void fields(auto field)
    {
        field("dungeon", dungeon);
        field("mission", mission);
        field("start_depth", startDepth);
        field("partner", partner);
        field("victims", victims);
        field("restart", restart);
        field("continued", continued);
        field("collect_rates", collectRates);
        field("kind_rates", kindRates);
        field("type_rates", typeRates);
        field("active_skills", activeSkills);
        field("cool_down_change", coolDownChange);
        field("kill_energy", killEnergy);
        field("digest", digest);
        field("started", started);
    }
};

/// What the game says that a dig achieved. Counts are by id.
struct DigReport {
    using Counts = std::map<int, int>;

    int depth = 0;
    Counts blocks, resources, jewels, materias, monsters;
    std::vector<int> freedVictims;
    int bonusValue = 0;
    int energy = 0;
    int skillUses = 0;
    int criticalHits = 0;

    /// Refuses a malformed request, and holds each count to what one dig can give.
    static DigReport read(const Arguments& args);
};

/// Pays the acting player for the run, records it, and answers the body of "dungeon/end".
Json settleDig(Context& context, const DigRun& run, const DigReport& report);

} // namespace server

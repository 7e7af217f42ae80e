#pragma once

#include "server/adventure/dig_run.h"

#include <string>

namespace server {

/// The most that one dig could have given. The dig runs on the device, so its result is a claim: the server holds it
/// to the time that the dig took and to the stage that it sent.
struct DigBounds {
    int depth = 0;
    DigReport::Counts finds;     ///< Chests and souls, by block kind.
    DigReport::Counts resources; ///< Ore, by item id.
    DigReport::Counts jewels;    ///< By item id. No block releases materia.
    /// Of those, what veins and jewel blocks give; the rest comes from ore blocks, each of which gives its ore or, by
    /// a critical hit, one of the dungeon's jewels, and not both.
    DigReport::Counts oreFromVeins, jewelsFromBlocks;
    int oreBlocks = 0;
    /// Blocks broken, by kind. A kind that a skill or a monster can lay in a cell of another kind (ground, gimmicks,
    /// mists, food) may be every cell of the rows.
    DigReport::Counts blocks;
    DigReport::Counts monsters; ///< By id, the parameter of the monster's block kinds.
    int energy = 0;             ///< What beating every monster gives.
    /// A critical hit is a blow by hand on ore, a vein or a monster: so many as those can take.
    int criticalHits = 0;
    int skillUses = 0;

    /// At the fastest scroll that the dig allows, `seconds` after its start.
    static int depthAfter(const World& world, const DigRun& run, Seconds seconds);
    /// What the stage's rows hold from the start of the run down to `depth`, with the party's skills.
    static DigBounds heldUpTo(const World& world, const DigRun& run, int depth);
    /// How often the party's active skills can have been used `seconds` after the start, each at the end of its
    /// cool-down.
    static int skillUsesAfter(const World& world, const DigRun& run, Seconds seconds);
};

/// Notes in the run what of the party's skills changes what the dig can give: the blocks that the stage is laid with,
/// the active skills and their cool-downs, and the energy for a monster.
void notePartySkills(const World& world, DigRun& run, const std::vector<const masters::Unit*>& party);

/// Holds the report to what the run could have given `seconds` after its start. Each cut is described in `cuts`.
DigReport boundedReport(const World& world, const DigRun& run, Seconds seconds, DigReport report,
                        std::vector<std::string>& cuts);

} // namespace server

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

    /// At the fastest scroll that the dig allows, `seconds` after its start.
    static int depthAfter(const World& world, const DigRun& run, Seconds seconds);
    /// What the stage's rows hold from the start of the run down to `depth`, with the party's skills.
    static DigBounds heldUpTo(const World& world, const DigRun& run, int depth);
};

/// Notes in the run what of the party's skills changes the blocks that the stage is laid with.
void noteBlockRates(const World& world, DigRun& run, const std::vector<const masters::Unit*>& party);

/// Holds the report to what the run could have given `seconds` after its start. Each cut is described in `cuts`.
DigReport boundedReport(const World& world, const DigRun& run, Seconds seconds, DigReport report,
                        std::vector<std::string>& cuts);

} // namespace server

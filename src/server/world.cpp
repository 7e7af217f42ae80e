/*
 * Loads the master tables and answers questions of level, experience and stats from them. Levels
 * count from 1 while the rows count from 0, hence the steps of one throughout.
 */
#include "server/world.h"

#include "common/pack_directory.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace server {

std::string readPackedSources()
{
    const auto path = common::packDirectory() / masters::kServerFile;
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so a missing file and
    // an empty one both end here.
    if (!(text << std::ifstream(path, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + path.string());
    return std::move(text).str();
}

World::World(masters::Masters tables) : Masters(std::move(tables)) {}

UnitStats World::statsAt(const masters::Unit& unit, int level)
{
    // A unit with a single level would divide by zero, so it stays at its minimum.
    const double progress = unit.maxLevel > 1 ? std::clamp((level - 1.0) / (unit.maxLevel - 1), 0.0, 1.0) : 0.0;
    const auto grown = [progress](const masters::StatRange& stat) {
        // A stat from 100 to 200 with growth 2 is 125 at level 6 of 11: the progress is 0.5, and
        // its square 0.25.
        return stat.min + static_cast<int>(std::lround((stat.max - stat.min) * std::pow(progress, stat.growth)));
    };
    return {grown(unit.vital), grown(unit.attack), grown(unit.shield)};
}

int World::unitExpAt(const masters::Unit& unit, int level) const
{
    return unitLevels.at(unit.growType - 1).at(std::clamp(level, 1, unit.maxLevel) - 1);
}

int World::unitLevelWith(const masters::Unit& unit, int exp) const
{
    const auto& totals = unitLevels.at(unit.growType - 1);
    // Counts the totals not above exp, which must be sorted. With totals 0, 10 and 30, an exp of
    // 10 gives level 2.
    const auto reached = std::ranges::upper_bound(totals, exp) - totals.begin();
    return std::clamp(static_cast<int>(reached), 1, unit.maxLevel);
}

const masters::UserLevel& World::userLevel(int level) const
{
    return userLevels[std::clamp(level, 1, static_cast<int>(userLevels.size())) - 1];
}

const masters::UserLevel& World::userLevelWith(int exp) const
{
    const auto reached = std::ranges::upper_bound(userLevels, exp, {}, &masters::UserLevel::exp) - userLevels.begin();
    return userLevel(static_cast<int>(reached));
}

const masters::Mission* World::mission(masters::MissionRef ref) const
{
    const masters::Dungeon* dungeon = dungeons.find(ref.dungeon);
    return dungeon ? dungeon->mission(ref.index) : nullptr;
}

const World& world()
{
    // Initialized once, even with several threads calling. If reading throws, the next call tries
    // again.
    static const World packed(masters::read(readPackedSources()));
    return packed;
}

} // namespace server

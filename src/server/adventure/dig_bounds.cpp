#include "server/adventure/dig_bounds.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace server {
namespace {

using Counts = DigReport::Counts;

// The dig's scroll: rows a step at 60 steps a second, faster by a share of each row below the mission's start and by
// the rows' own speed, and three times as fast while a finger is held down. (It runs faster still once the party is
// down, but then nobody digs, and the view starts again from the party when it comes back.)
constexpr double kStepsPerSecond = 60;
constexpr double kRowsPerStep = 0.018;
constexpr double kSpeedUpPerRow = 0.0005;
constexpr double kHurriedScroll = 3;
constexpr int kSlowScrollSkill = 1006;
constexpr int kRowSpeedEntry = 9999;
constexpr int kDepthLimit = 999'999;

/// The rows of the stage above depth 0, which the camera counts and the depth does not.
constexpr int kSkyRows = 10;
/// How far below the top of the view the ground can be open: the 13 rows in sight, and what a blast, a beam or a
/// cave that opens in one piece reaches beyond them.
constexpr int kLeadRows = 30;
/// A server second is whole, and the start and the end each fall somewhere within one.
constexpr Seconds kClockSlack = 1;

// Block types, and what the game makes of them.
constexpr int kRandomKind = 255;
constexpr int kWarningKinds[] = {256, 257}; ///< They become random cells once their row is marked.
constexpr int kOreType = 11;
constexpr int kJewelType = 12;
constexpr int kSoulType = 14;
constexpr int kVeinType = 16;
constexpr int kChestType = 19;
constexpr int kEnemyTypes[] = {245, 246}; ///< An enemy that cannot be placed leaves its cell to the random blocks.
constexpr int kItemType = 13;
/// Only the stage lays blocks of these types: no skill and no monster turns a cell into one.
constexpr int kLaidTypes[] = {kOreType, kJewelType, kItemType, kSoulType, kVeinType, kChestType, 245, 246};
/// A long monster is a head and five segments, each of which the party may strike and break.
constexpr int kLongMonster = 123;
constexpr int kLongMonsterBodies = 6;
constexpr int kColumns = 7;
constexpr int kChestKind = 17; ///< A soul of level n is kind 17 + n.
constexpr int kSoulLevels = 5;
constexpr int kFirstOreParam = 51;
/// The ore item of each ore parameter from 51.
constexpr int kOreItems[] = {10001, 10002, 10004, 10003, 10005};
constexpr int kJewelItemBase = 70000;
constexpr int kSoulItemBase = 40000;
constexpr int kChestItem = 20001;
/// Kinds that skills add to a segment take this percentage of the segment's sum.
constexpr int kAddedKindShare = 3;

double fastestScrollRate(const World& world)
{
    double rate = 1;
    for (const masters::Skill& skill : world.skills) {
        if (skill.id >= masters::kFirstActiveSkill && skill.first.type == kSlowScrollSkill)
            rate = std::max(rate, skill.first.target / 100.0);
    }
    return rate;
}

int fastestRowSpeed(const masters::Shaft& shaft)
{
    int speed = 0;
    for (const masters::Segment& segment : shaft.segments) {
        for (const masters::Amount& entry : segment.blocks) {
            if (entry.id == kRowSpeedEntry)
                speed = std::max(speed, entry.num);
        }
    }
    return speed;
}

const masters::DigBlock* blockOf(const World& world, int kind)
{
    const auto found = world.digBlocks.find(kind);
    return found == world.digBlocks.end() ? nullptr : &found->second;
}

bool isOneOf(int value, std::span<const int> values)
{
    return std::ranges::count(values, value) > 0;
}

/// The segments that the stage lays over rows `from` to `to`, in the order in which it lays them: all, and then the
/// last `loop` of them round and round.
std::vector<const masters::Segment*> segmentsOver(const masters::Shaft& shaft, int from, int to)
{
    std::vector<const masters::Segment*> laid;
    const int count = static_cast<int>(shaft.segments.size());
    const int loopStart = count > 1 ? std::clamp(count - std::max(1, shaft.loop), 1, count - 1) : 0;
    const bool loopLaysRows = std::any_of(shaft.segments.begin() + std::min(loopStart, count), shaft.segments.end(),
                                          [](const masters::Segment& segment) { return segment.rows > 0; });
    int row = 0;
    for (int index = 0; index < count && row <= to;) {
        const masters::Segment& segment = shaft.segments[index];
        if (row + segment.rows > from)
            laid.push_back(&segment);
        row += segment.rows;
        if (++index == count && loopLaysRows)
            index = loopStart;
    }
    return laid;
}

/// How many cells of each kind the segment can hold: those that its templates fix, and the most of the random cells
/// that each kind of its list (and those that the party's skills add) can take.
Counts cellsOf(const World& world, const DigRun& run, const masters::Segment& segment)
{
    Counts cells;
    std::int64_t random = 0;
    for (const auto& [kind, count] : segment.cells) {
        const masters::DigBlock* block = blockOf(world, kind);
        if (kind == kRandomKind || isOneOf(kind, kWarningKinds) || (block && isOneOf(block->type, kEnemyTypes)))
            random += count;
        if (kind != kRandomKind)
            cells[kind] += count;
    }

    std::map<int, std::int64_t> percents;
    std::int64_t sum = 0;
    for (const masters::Amount& entry : segment.blocks) {
        if (entry.id != kRowSpeedEntry && entry.num > 0) {
            percents[entry.id] += entry.num;
            sum += entry.num;
        }
    }
    for (const auto& [kind, rate] : run.kindRates)
        percents.try_emplace(kind, sum * kAddedKindShare / 100);
    for (auto& [kind, percent] : percents) {
        const masters::DigBlock* block = blockOf(world, kind);
        const int typeRate = block && run.typeRates.contains(block->type) ? run.typeRates.at(block->type) : 0;
        const int kindRate = run.kindRates.contains(kind) ? run.kindRates.at(kind) : 0;
        percent += percent * std::max(0, typeRate + kindRate) / 100;
        // A kind whose share rounds down to nothing may still take one cell, by chance.
        const std::int64_t most = std::max<std::int64_t>(1, (percent * random + 99) / 100);
        cells[kind] += static_cast<int>(std::min(most, random));
    }
    return cells;
}

void addTo(Counts& counts, int id, std::int64_t num)
{
    int& count = counts[id];
    count = static_cast<int>(std::min<std::int64_t>(count + num, kDepthLimit));
}

/// Cuts each count to its bound, where it has none to nothing.
void cut(Counts& counts, const Counts& bounds, const char* what, std::vector<std::string>& cuts)
{
    for (auto& [id, num] : counts) {
        const auto bound = bounds.find(id);
        const int most = bound == bounds.end() ? 0 : bound->second;
        if (num > most) {
            cuts.push_back(std::string(what) + " " + std::to_string(id) + ": " + std::to_string(num) + " to " +
                           std::to_string(most));
            num = most;
        }
    }
}

void cutTally(int& num, int most, const char* what, std::vector<std::string>& cuts)
{
    if (num > most) {
        cuts.push_back(std::string(what) + ": " + std::to_string(num) + " to " + std::to_string(most));
        num = most;
    }
}

int countOf(const Counts& counts, int id)
{
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

/// The most that the tally of a mission's side goal can reach: the count of its block kind, item or monster.
int bonusBound(const DigBounds& bounds, const DigReport& report, const masters::BonusMission& bonus)
{
    using masters::BonusKind;
    switch (bonus.kind) {
    case BonusKind::Blocks: return countOf(bounds.blocks, bonus.id);
    case BonusKind::Monsters: return countOf(bounds.monsters, bonus.id);
    case BonusKind::Energy: return bounds.energy;
    case BonusKind::Items: {
        // An item is picked up as ore, a jewel, a chest or a soul.
        std::int64_t items = std::int64_t{countOf(bounds.resources, bonus.id)} + countOf(bounds.jewels, bonus.id);
        if (bonus.id == kChestItem)
            items += countOf(bounds.finds, kChestKind);
        else if (bonus.id > kSoulItemBase && bonus.id <= kSoulItemBase + kSoulLevels)
            items += countOf(bounds.finds, kChestKind + bonus.id - kSoulItemBase);
        return static_cast<int>(std::min<std::int64_t>(items, kDepthLimit));
    }
    case BonusKind::Depth: break;
    }
    return std::max(0, report.bonusValue);
}

int beyond(const Counts& counts, int id, int num)
{
    const auto found = counts.find(id);
    return std::max(0, num - (found == counts.end() ? 0 : found->second));
}

/// Takes what the ore blocks must have given, jewels first and then ore, off the report until they could have.
void shareOreBlocks(const DigBounds& bounds, DigReport& report, std::vector<std::string>& cuts)
{
    std::int64_t shared = 0;
    for (const auto& [id, num] : report.resources)
        shared += beyond(bounds.oreFromVeins, id, num);
    for (const auto& [id, num] : report.jewels)
        shared += beyond(bounds.jewelsFromBlocks, id, num);
    std::int64_t excess = shared - bounds.oreBlocks;
    if (excess <= 0)
        return;
    cuts.push_back("ore blocks: " + std::to_string(shared) + " to " + std::to_string(bounds.oreBlocks));
    for (auto* counts : {&report.jewels, &report.resources}) {
        const Counts& fixed = counts == &report.jewels ? bounds.jewelsFromBlocks : bounds.oreFromVeins;
        for (auto& [id, num] : *counts) {
            const int taken = static_cast<int>(std::min<std::int64_t>(excess, beyond(fixed, id, num)));
            num -= taken;
            excess -= taken;
        }
    }
}

} // namespace

int DigBounds::depthAfter(const World& world, const DigRun& run, Seconds seconds)
{
    const masters::Shaft* shaft = world.shafts.find(run.dungeon);
    const double rowSpeed = shaft ? fastestRowSpeed(*shaft) / 100.0 : 0;
    const double scrollRate = fastestScrollRate(world) * kHurriedScroll;
    const auto rowsPerSecond = [&](double scrolled) {
        const double speed = 1 + (scrolled + kSkyRows) * kSpeedUpPerRow + rowSpeed;
        return kStepsPerSecond * speed * scrollRate * kRowsPerStep;
    };
    double scrolled = 0;
    for (Seconds second = 0; second < seconds + kClockSlack && scrolled < kDepthLimit; ++second) {
        // The speed grows within the second; that at twice the way ahead is more than it reaches.
        scrolled += rowsPerSecond(scrolled + 2 * rowsPerSecond(scrolled));
    }
    return static_cast<int>(std::min<double>(run.startDepth + kLeadRows + std::ceil(scrolled), kDepthLimit));
}

DigBounds DigBounds::heldUpTo(const World& world, const DigRun& run, int depth)
{
    DigBounds bounds{.depth = depth};
    const masters::Shaft* shaft = world.shafts.find(run.dungeon);
    const masters::Dungeon* dungeon = world.dungeons.find(run.dungeon);
    if (!shaft || !dungeon)
        return bounds;

    // A deep endless dig lays its last segments many times over.
    std::map<const masters::Segment*, std::int64_t> times;
    for (const masters::Segment* segment : segmentsOver(*shaft, run.startDepth, depth + kSkyRows + kLeadRows))
        ++times[segment];
    Counts cells;
    for (const auto& [segment, laid] : times) {
        for (const auto& [kind, count] : cellsOf(world, run, *segment))
            addTo(cells, kind, laid * count);
    }

    std::int64_t rows = 0;
    for (const auto& [segment, laid] : times)
        rows += laid * segment->rows;
    const auto everyCell = static_cast<int>(std::min<std::int64_t>(rows * kColumns, kDepthLimit));

    std::int64_t oreBlocks = 0;
    std::int64_t energy = 0;
    std::int64_t blows = 0; ///< That can be critical hits, on veins and monsters; those on ore blocks follow.
    for (const auto& [kind, count] : cells) {
        const masters::DigBlock* block = blockOf(world, kind);
        if (!block || count <= 0)
            continue;
        if (isOneOf(block->type, kEnemyTypes)) {
            const std::int64_t bodies = std::int64_t{count} * (block->param == kLongMonster ? kLongMonsterBodies : 1);
            addTo(bounds.monsters, block->param, bodies);
            addTo(bounds.blocks, kind, bodies);
            energy += bodies * std::max(block->color, run.killEnergy);
            // Each blow by hand takes at least a hit point.
            blows += bodies * std::max(1, block->cost);
        } else if (isOneOf(block->type, kLaidTypes)) {
            addTo(bounds.blocks, kind, count);
        }
        if (block->type == kVeinType)
            blows += std::int64_t{count} * std::max(1, block->cost);
        const int ore = block->param - kFirstOreParam;
        const bool givesOre = ore >= 0 && ore < static_cast<int>(std::size(kOreItems));
        if (block->type == kChestType || block->type == kSoulType)
            addTo(bounds.finds, block->type == kChestType ? kChestKind : kChestKind + block->level, count);
        else if (block->type == kJewelType) {
            addTo(bounds.jewels, kJewelItemBase + block->param, count);
            addTo(bounds.jewelsFromBlocks, kJewelItemBase + block->param, count);
        } else if (block->type == kOreType && givesOre) {
            addTo(bounds.resources, kOreItems[ore], count);
            oreBlocks += count;
        } else if (block->type == kVeinType && givesOre) {
            // A vein gives an ore at each hit but the last.
            addTo(bounds.resources, kOreItems[ore], std::int64_t{count} * std::max(1, block->cost));
            addTo(bounds.oreFromVeins, kOreItems[ore], std::int64_t{count} * std::max(1, block->cost));
        }
    }
    bounds.oreBlocks = static_cast<int>(std::min<std::int64_t>(oreBlocks, kDepthLimit));
    bounds.energy = static_cast<int>(std::min<std::int64_t>(energy, kDepthLimit));
    bounds.criticalHits = static_cast<int>(std::min<std::int64_t>(oreBlocks + blows, kDepthLimit));
    for (const auto& [kind, block] : world.digBlocks) {
        if (!isOneOf(block.type, kLaidTypes))
            bounds.blocks[kind] = everyCell;
    }
    // A critical hit on ore releases one of the dungeon's jewels in place of the ore.
    for (const masters::Amount& jewel : dungeon->jewels) {
        if (jewel.num > 0)
            addTo(bounds.jewels, jewel.id, oreBlocks);
    }
    return bounds;
}

int DigBounds::skillUsesAfter(const World& world, const DigRun& run, Seconds seconds)
{
    constexpr std::int64_t kMillisecondsPerStep = 1000 / kStepsPerSecond;
    const std::int64_t elapsed = (seconds + kClockSlack) * 1000;
    std::int64_t uses = 0;
    for (const int id : run.activeSkills) {
        const masters::Skill* skill = world.skills.find(id);
        if (!skill)
            continue;
        // A skill is ready at the start, and again each time that its cool-down has run out.
        const std::int64_t coolDown =
            std::max<std::int64_t>(kMillisecondsPerStep, skill->second.target + run.coolDownChange);
        uses += 1 + elapsed / coolDown;
    }
    return static_cast<int>(std::min<std::int64_t>(uses, kDepthLimit));
}

void notePartySkills(const World& world, DigRun& run, const std::vector<const masters::Unit*>& party)
{
    constexpr int kKindRateEffect = 3;
    constexpr int kTypeRateEffect = 4;
    constexpr int kActiveSkillEffect = 503;
    constexpr int kCoolDownTarget = 2;
    constexpr int kKillEnergyEffect = 504;
    for (const masters::Unit* member : party) {
        if (world.skills.find(member->activeSkill))
            run.activeSkills.push_back(member->activeSkill);
        const masters::Skill* skill = world.skills.find(member->passiveSkill);
        if (!skill)
            continue;
        for (const masters::SkillEffect& effect : {skill->first, skill->second}) {
            if (effect.type == kKindRateEffect)
                run.kindRates[effect.target] += effect.value;
            else if (effect.type == kTypeRateEffect)
                run.typeRates[effect.target] += effect.value;
            else if (effect.type == kActiveSkillEffect && effect.target == kCoolDownTarget)
                run.coolDownChange += effect.value;
            else if (effect.type == kKillEnergyEffect)
                run.killEnergy += effect.value;
        }
    }
}

DigReport boundedReport(const World& world, const DigRun& run, Seconds seconds, DigReport report,
                        std::vector<std::string>& cuts)
{
    const int deepest = DigBounds::depthAfter(world, run, seconds);
    if (report.depth > deepest) {
        cuts.push_back("depth " + std::to_string(report.depth) + " to " + std::to_string(deepest) + " after " +
                       std::to_string(seconds) + " s");
        report.depth = deepest;
    }
    const DigBounds bounds = DigBounds::heldUpTo(world, run, std::max(report.depth, run.startDepth));

    Counts finds;
    for (auto& [kind, num] : report.blocks) {
        if (kind >= kChestKind && kind <= kChestKind + kSoulLevels)
            finds[kind] = num;
    }
    cut(finds, bounds.finds, "block", cuts);
    for (const auto& [kind, num] : finds)
        report.blocks[kind] = num;
    cut(report.resources, bounds.resources, "ore", cuts);
    cut(report.jewels, bounds.jewels, "jewel", cuts);
    cut(report.materias, {}, "materia", cuts);
    shareOreBlocks(bounds, report, cuts);

    cut(report.blocks, bounds.blocks, "block", cuts);
    cut(report.monsters, bounds.monsters, "monster", cuts);
    cutTally(report.energy, bounds.energy, "energy", cuts);
    // In a step, only the leader's blow and a tap can be critical: the blow for its block, the tap for each reaper
    // within its reach, where no more than three fit.
    constexpr std::int64_t kCriticalsPerStep = 4;
    const auto steps = static_cast<std::int64_t>(kStepsPerSecond) * (seconds + kClockSlack);
    cutTally(report.criticalHits,
             static_cast<int>(std::min<std::int64_t>(bounds.criticalHits, kCriticalsPerStep * steps)), "critical hits",
             cuts);
    cutTally(report.skillUses, DigBounds::skillUsesAfter(world, run, seconds), "skill uses", cuts);
    if (const masters::Dungeon* dungeon = world.dungeons.find(run.dungeon)) {
        if (const masters::Mission* mission = dungeon->mission(run.mission))
            cutTally(report.bonusValue, bonusBound(bounds, report, mission->bonus), "side goal", cuts);
    }
    return report;
}

} // namespace server

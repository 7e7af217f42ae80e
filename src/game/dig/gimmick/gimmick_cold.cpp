/*
 * Lets ice close in on the unit. Each step first frees the unit from a block in its cell, at the
 * price of damage, and then, when the timer is due, freezes one more cell. That cell is drawn from
 * those beside existing ice, or else from any free cold cell in view. Growth does not spare the
 * unit's cell; the next step finds the block there and bursts it.
 */
#include "game/dig/gimmick/gimmick_cold.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/effect_rows.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kGrowthPeriod = 60;
constexpr int kFrozenDamage = 5;
// Bounds the search for the ice kind, which runs once, when the gimmick is made.
constexpr int kKindsSearched = 256;

// Ice grows on ice in these rows of the view, and starts afresh in the others.
constexpr int kFirstGrowthRow = 4;
constexpr int kLastGrowthRow = 13;
constexpr int kFirstSeedRow = 6;
constexpr int kSeedRows = 10;
constexpr int kSeedTries = 1000;
constexpr std::size_t kMaxCandidates = 98;
/// How many chances there are, beside one for each candidate, that ice starts afresh.
constexpr int kSeedChances = 2;
constexpr std::array<Cell, kDirectionCount> kGrowthOrder{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

int findIceKind()
{
    for (int kind = 0; kind < kKindsSearched; ++kind) {
        if (dig_block::getParam(kind) == block_param::kIce)
            return kind;
    }
    return block_kind::kEmpty;
}

bool isIce(int kind)
{
    return dig_block::getType(kind) == block_type::kSpecial && dig_block::getParam(kind) == block_param::kIce;
}

} // namespace

gimmick_cold::gimmick_cold(dig_system& system) : gimmick_base(system), iceKind_(findIceKind()) {}

void gimmick_cold::update(dig_playerManager& party)
{
    if (isTimeStopped())
        return;
    timer_ += scrollRate();

    // Any block that is not open space counts, not ice alone. It is removed at once, so one block
    // hurts only once.
    if (const Cell unit = Cell::of(party.getPos(0)); !stage().isSpace(unit.x, unit.y)) {
        showEffect(unit, effect_row::kBurst);
        stage().setBlock(unit.x, unit.y, 0);
        party.force_damage(kFrozenDamage, DamageKind::Cold);
    }

    // Due when the whole part of the timer is a multiple of 60. At half speed both 60.0 and 60.5
    // would qualify, which the extra step below prevents.
    if (static_cast<int>(timer_) % kGrowthPeriod != 0)
        return;
    // Skips the rest of this step's number, or a slowed timer would grow ice again and again.
    ++timer_;
    std::optional<Cell> cell = searchColdBlock();
    if (!cell)
        cell = anyFreeColdCell();
    if (cell) {
        showEffect(*cell, effect_row::kFrost);
        stage().setBlock(cell->x, cell->y, dig_block::get(iceKind_));
    }
}

std::optional<Cell> gimmick_cold::searchColdBlock() const
{
    std::vector<Cell> candidates;
    // Inclusive, unlike the ends of Rows, hence the last generated row and not end().
    const int lastRow = std::min(cameraRow() + kLastGrowthRow, stage().end() - 1);
    for (int y = cameraRow() + kFirstGrowthRow; y <= lastRow; ++y) {
        if (stage().getLineState(y) != line_state::kCold)
            continue;
        for (int x = 0; x < kGridColumns; ++x) {
            if (!isIce(stage().kindAt(x, y)))
                continue;
            for (const Cell step : kGrowthOrder) {
                // A free cell is listed once for each ice cell it touches, so gaps between ice
                // close sooner. Only the ice has to be in a cold row; the free cell may lie just
                // outside.
                if (candidates.size() < kMaxCandidates && stage().isSpace(x + step.x, y + step.y))
                    candidates.push_back(Cell{x, y} + step);
            }
        }
    }
    if (candidates.empty())
        return std::nullopt;
    const auto count = static_cast<int>(candidates.size());
    // With 6 candidates there are 8 chances: 0 to 5 pick one, 6 and 7 give none, and update() then
    // seeds ice elsewhere.
    const int drawn = randomBelow(count + kSeedChances);
    return drawn < count ? std::optional(candidates[drawn]) : std::nullopt;
}

std::optional<Cell> gimmick_cold::anyFreeColdCell() const
{
    // Tries are limited because the view may hold no free cold cell. If all fail, no ice grows
    // this time.
    for (int tries = 0; tries < kSeedTries; ++tries) {
        const int x = randomBelow(kGridColumns);
        const int y = cameraRow() + kFirstSeedRow + randomBelow(kSeedRows);
        if (stage().getLineState(y) == line_state::kCold && stage().isSpace(x, y))
            return Cell{x, y};
    }
    return std::nullopt;
}

} // namespace velorn

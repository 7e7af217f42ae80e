/*
 * Keeps the tallies of a dig in a map from target to count, where -1 marks a target that is
 * registered but not yet counted. accumulate() raises the tallies, count() hides the mark, and
 * init2() decides from the grid which targets stay registered.
 */
#include "game/entity/map/mission_record_sub.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_limits.h"

#include <algorithm>
#include <bitset>

namespace velorn {
namespace {

bool livesOffTheGrid(const SubMissionKey& key)
{
    const int param = dig_block::getParam(key.id);
    return key.kind == SubMissonKind::Block && (param == block_param::kReaper || param == block_param::kFlier);
}

} // namespace

void MissionRecordSub::accumulate(SubMissonKind kind, int id, int amount)
{
    int& counted = counts[{kind, id}];
    if (amount <= 0) {
        counted = amount;
        return;
    }
    // Zero means not registered, and the lookup above creates a zero entry for an unknown block.
    if (kind == SubMissonKind::Block && counted == 0)
        return;
    // Drops the registered mark before adding: -1 and an amount of 2 give 2, not 1.
    counted = std::max(counted, 0) + amount;
    if (const auto slot = static_cast<std::size_t>(kind); slot < kindCounts.size())
        ++kindCounts[slot];
}

int MissionRecordSub::count(SubMissonKind kind, int id) const
{
    const auto found = counts.find({kind, id});
    return found == counts.end() ? 0 : std::max(found->second, 0);
}

SubMissionCounts MissionRecordSub::getCountMissionKindList(SubMissonKind kind) const
{
    SubMissionCounts ofKind = counts;
    std::erase_if(ofKind, [kind](const auto& entry) { return entry.first.kind != kind; });
    return ofKind;
}

void MissionRecordSub::init2(int firstRow, int endRow, const GridReader& cellAt)
{
    std::bitset<dig_block::kKindCount> present;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            if (const int kind = dig_block::kindOf(cellAt(column, row)); dig_block::isKind(kind))
                present[kind] = true;
        }
    }
    for (auto& [key, counted] : counts) {
        // The end of a dig reports these from here, so those of its earlier missions have to stay.
        const bool isHaul = counted > 0 && (key.kind == SubMissonKind::Item || key.kind == SubMissonKind::Monster);
        // Entries at 0 are left out, so an unregistered target is not revived. A block counted 5
        // times returns to -1 if the rows contain it, else to 0.
        if (counted != 0 && !isHaul && !livesOffTheGrid(key))
            counted = dig_block::isKind(key.id) && present[key.id] ? kRegistered : 0;
    }
}

} // namespace velorn

#pragma once

#include <array>
#include <functional>
#include <map>

namespace velorn {

/// What a sub-mission asks for.
enum class SubMissonKind { Block, Item, Monster, Switch, Depth, Energy };

/// One thing that a dig counts: `id` is a block kind, an item id or a monster id.
struct SubMissionKey {
    SubMissonKind kind = SubMissonKind::Block;
    int id = 0;

    /// The larger id comes first. The server is sent the tallies in this order, and they are part of a digest.
    bool operator<(const SubMissionKey& other) const { return id != other.id ? id > other.id : kind > other.kind; }
    bool operator==(const SubMissionKey& other) const = default;
};

using SubMissionCounts = std::map<SubMissionKey, int>;

/// The counters of one dig.
struct MissionRecordSub {
    static constexpr int kKindCount = 6;
    /// The count of a target that exists in this dig while none of it has been counted.
    static constexpr int kRegistered = -1;

    /// The cell value at a column and row of the dig grid.
    using GridReader = std::function<int(int column, int row)>;

    /// An amount of 0 or less is stored as it is; a larger one is added. Blocks count only once they are registered.
    void accumulate(SubMissonKind kind, int id, int amount);
    /// 0 for a target that is unknown or only registered.
    int count(SubMissonKind kind, int id) const;
    SubMissionCounts getCountMissionKindList(SubMissonKind kind) const;
    /// Starts the counters afresh for a mission: of the targets in use, only those that lie in its rows stay
    /// registered. Fliers and reapers, which are in no cell, are left alone, and so are collected items and beaten
    /// monsters.
    void init2(int firstRow, int endRow, const GridReader& cellAt);

    SubMissionCounts counts;
    /// How often something of each kind was counted.
    std::array<int, kKindCount> kindCounts{};
};

} // namespace velorn

#pragma once

#include "engine/base/object.h"
#include "game/dig/block_kinds.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/enemy/enemy_param.h"

namespace engine {
class Sprite;
}

namespace velorn {

class dig_system;

/// How an enemy dies: it falls whole, or in two halves.
enum class KillKind { Plain, Cut };

/// The middle column counts as left. What stands there starts out looking right, into the shaft.
constexpr bool isLeftHalf(int column)
{
    return column <= kGridColumns / 2;
}

/// Whatever lives on a cell of the grid. The manager owns it, steps it and draws it.
///
/// The hit points of an enemy that has a block are that block's; those here are for fliers and reapers.
class dig_enemy {
public:
    static constexpr int kNoWeakPoint = -1;
    /// The cells that a long enemy has behind its head: its rings, and last its tail.
    static constexpr int kSegmentCount = 5;

    dig_enemy();
    dig_enemy(const dig_enemy&) = delete;
    dig_enemy& operator=(const dig_enemy&) = delete;
    virtual ~dig_enemy();

    virtual void initialize(dig_system& system);
    /// Puts the enemy on its first cell. The record must outlive it; a victim has none.
    virtual void set(int x, int y, const tagEnemyParam* record, int attack) = 0;
    /// One step; false when the enemy has finished and is to be removed.
    virtual bool update();
    /// `depth` is the row at the top of the view, and `rowPixels` the side of a cell.
    virtual void render(float depth, float rowPixels) = 0;
    /// Flinches from a blow on its block.
    virtual void damage() {}
    virtual void damage(int /*points*/) {}
    virtual void kill(KillKind /*kind*/) {}
    /// The cell that the enemy has walked into is another's: it goes back to `previous`.
    virtual void putBack(Cell previous);

    /// The weak point is an offset from this enemy's cell, kept as a part_code.
    void setWeak(int dx, int dy);
    int getWeak() const { return weak_; }
    void setSprite(int index, engine::Sprite* picture);

    const tagEnemyParam* record() const { return record_; }
    EnemyBehaviour behaviour() const { return record_ ? record_->behaviour : EnemyBehaviour::None; }
    bool is(EnemyBehaviour wanted) const { return behaviour() == wanted; }
    /// Fliers and reapers have no block: their cell is only where they wait for the party.
    bool isAirborne() const { return is(EnemyBehaviour::Flier) || is(EnemyBehaviour::Reaper); }
    /// The moth and the reaper: their block stays behind when they move, and they are drawn over closed cells.
    bool hasNoBlock() const { return tableIndex == block_param::kFlier || tableIndex == block_param::kReaper; }
    /// Column and row; between cells while it moves.
    engine::Point position() const { return position_; }
    /// The cell that it counts as being on.
    Cell cell() const { return cell_; }
    /// It is falling off the screen, or fading.
    bool isDead() const { return dead_; }

    // Filled in by the manager.
    /// Of the kind's record; for a ring of a long enemy, of its head's.
    int tableIndex = 0;
    int blockKind = 0;
    /// The block kind's colour: the skill energy that a kill is worth.
    int color = 0;
    int hitPoints = 0;
    /// It has had its turn in this step.
    bool updated = false;

protected:
    /// Loads the first `count` pictures of the kind.
    void loadPictures(int count);
    /// The picture cut to one cell of its sheet and mirrored as the enemy is; none when it is missing.
    engine::Sprite* pictureCell(int picture, int sheetCell) const;
    /// The scale at which a cell of the sheet is as large as the kind asks.
    float drawingScale(float rowPixels) const;

    dig_system* system_ = nullptr;
    const tagEnemyParam* record_ = nullptr;
    int steps_ = 0;
    engine::Point position_;
    engine::Point velocity_;
    Cell cell_;
    /// In degrees.
    float rotation_ = 0;
    /// The pictures look left; a flipped enemy looks right.
    bool flip_ = false;
    int attackPower_ = 0;
    bool dead_ = false;

private:
    std::array<engine::Ref<engine::Sprite>, common::enemy_file::kMaxPictures> pictures_;
    /// The side of a cell of the sheets.
    float cellSize_ = 0;
    int weak_ = kNoWeakPoint;
};

} // namespace velorn

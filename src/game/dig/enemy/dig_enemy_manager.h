#pragma once

#include "game/dig/enemy/dig_enemy.h"

#include <memory>

namespace engine {
class Texture;
}

namespace velorn {

class dig_enemy_rescue;

/// The enemies and victims of a dig, in a ring of the grid's shape with at most one to a cell. Only those near the view
/// move. A cell outside the grid has none.
class dig_enemyManager {
public:
    /// In place of the column and row of a touchAttack(): every reaper, for a percentage of its hit points.
    static constexpr int kEverywhere = -101;

    dig_enemyManager();
    dig_enemyManager(const dig_enemyManager&) = delete;
    dig_enemyManager& operator=(const dig_enemyManager&) = delete;
    ~dig_enemyManager();

    /// Reads the enemy table, and forgets all enemies.
    void initialize(dig_system& system);
    /// By the parameter of a block kind; none when the table lacks it.
    const tagEnemyParam* getEnemyParam(int tableIndex) const;
    /// What parts the halves of an enemy that was cut.
    engine::Texture* deadMask() const { return tex_mask; }

    // Placing (dig_enemy_manager_place.cpp).

    /// Places the enemy of a block kind; false when it does not fit. A cell that has an enemy keeps it, and a kind that
    /// the table lacks places none. The caller writes the block of the cell that mainColumn() gives; a large or long
    /// enemy writes its parts.
    bool set(int blockKind, int x, int y, int attack);
    /// The column in which set() puts an enemy that is asked for in column `x`: a long one lies from wall to wall, with
    /// its head in column 1 or 5.
    int mainColumn(int blockKind, int x) const;
    /// Replaces whatever is on the cell. `unitId` is that of the unit master, `victimIndex` the slot of dig_rescue.
    void setRescue(int x, int y, int unitId, int victimIndex);

    // Looking.

    dig_enemy* getObj(int x, int y) const;
    dig_enemy_rescue* getVictim(int x, int y) const;
    /// The weak point as a part_code; dig_enemy::kNoWeakPoint when there is none.
    int getWeak(int x, int y) const;
    EnemyBehaviour getEnemyType(int x, int y) const;
    /// (-1, -1) when the cell has no enemy.
    engine::Point getEnemyPos(int x, int y) const;
    /// The main cell of the part at (x, y).
    static Cell getMainPos(int x, int y, int partCode);

    // Blows.

    /// Lets the enemy flinch.
    void damage(int x, int y);
    /// Starts its death, and answers the skill energy that it is worth.
    int kill(int x, int y, KillKind kind = KillKind::Plain);
    /// Hits the fliers that are over the cell.
    void attack(int x, int y, int points);
    /// Hits the reapers near the cell.
    void touchAttack(int x, int y, int points, bool critical);

    // Clearing. Each takes the enemy's blocks with it.

    void remove(int x, int y);
    /// These two spare the victims: down to two rows below a start line, and the three rows below a check point.
    void prepareStart(int row);
    void preparePoint(int row);
    /// The nine rows below `row`.
    void prepareGoal(int row);
    /// The fifty rows above the view.
    void goal();
    void reset_all();

    /// One step of the enemies around the view, whose top row is `depth`.
    void update(float depth);
    /// Only those on opened cells are drawn, unless `showAll`.
    void render(float depth, bool showAll = false) const;

private:
    /// The row tells an enemy from one that lies a whole ring above or below.
    struct Slot {
        std::unique_ptr<dig_enemy> enemy;
        int row = 0;
    };

    Slot& slotOf(Cell cell) { return slots_[ringIndex(cell.x, cell.y)]; }
    void initEnemyParam();
    void deleteEnemyParam();
    /// Readies the effects that the kind's script spawns.
    void prepareEffect(int tableIndex);
    bool fitsLarge(int x, int y) const;
    bool setSnake(int blockKind, int x, int y, int attack);
    dig_enemy& place(std::unique_ptr<dig_enemy> enemy, Cell cell, int blockKind, const tagEnemyParam& record,
                     int attack);

    /// Calls `visit(enemy, cell)` for the enemies from row `first` up to `end`, row by row, each once.
    template <class Visit>
    void forEachIn(int first, int end, Visit visit) const;
    void removeRows(int first, int end, bool sparesVictims);
    void step(dig_enemy& enemy, Cell cell);
    void follow(dig_enemy& enemy, Cell from);
    void clearBlocks(Cell main);
    /// The first row whose enemies still count.
    int windowTop() const;
    void renderSegments(Cell head, float depth, bool showAll) const;

    dig_system* system_ = nullptr;
    std::array<std::unique_ptr<tagEnemyParam>, common::enemy_file::kKindCount> records_;
    std::vector<Slot> slots_;
    engine::Ref<engine::Texture> tex_mask;
};

template <class Visit>
void dig_enemyManager::forEachIn(int first, int end, Visit visit) const
{
    for (int y = first > 0 ? first : 0; y < end; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            if (dig_enemy* enemy = getObj(x, y))
                visit(*enemy, Cell{x, y});
        }
    }
}

} // namespace velorn

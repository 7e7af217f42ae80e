#pragma once

#include "engine/base/object.h"
#include "game/dig/block_kinds.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/stage/dig_type.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class ShaderProgram;
class Texture;
} // namespace engine

namespace velorn {

class StageRenderer;
class VnRenderTexture;
class dig_effectManager;
class dig_enemyManager;
class dig_gimmickManager;
class dig_playerManager;
class dig_stageCreator;
class dig_stageObjManager;
class dig_system;

/// The playing field of one dig: a grid seven columns wide whose rows lie in a ring, and the rules by which it changes.
///
/// A cell has a value (see dig_block), a state, gimmick marks and a counter. Outside the grid a cell reads as empty and
/// closed, and a write is ignored. Rows are absolute; a depth counts from startRow().
class dig_stage {
public:
    using DIG_TYPE = velorn::DIG_TYPE;

    /// States. A state above 0 counts down to open, and meanwhile animates the block.
    static constexpr int kClosed = -1;
    static constexpr int kOpen = 0;
    /// What attackBlock() answers in place of a cost when it has freed a victim.
    static constexpr int kRescued = 9999;
    static constexpr int kUnreachable = 65535;
    /// In place of the depth of a check point.
    static constexpr int kNoCheckPoint = 999;
    static constexpr int kDefaultHitValue = 200;
    /// The one power that breaks hard blocks, and the hit value that goes with it and fells any enemy.
    static constexpr int kBreakingPower = 99;
    static constexpr int kFellingHit = 99999998;
    /// For getShader().
    static constexpr int kLavaShader = 0;
    static constexpr int kIceShader = 1;

    /// A row at each edge of the view shows only in part.
    static constexpr int kVisibleRows = 14;

    /// From `first` up to, but not with, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    dig_stage();
    dig_stage(const dig_stage&) = delete;
    dig_stage& operator=(const dig_stage&) = delete;
    ~dig_stage();

    /// Also seeds the random generator with the time.
    void initialize(dig_playerManager& party, dig_effectManager& effects, dig_enemyManager& enemies,
                    dig_system& system);
    /// One step.
    void update();

    // Generation (dig_stage_generate.cpp).

    /// Makes the grid afresh, with its first rows and its victims. The dig state must point at this stage by now.
    /// False when the dungeon has no rows, and so cannot be played.
    bool create();
    /// Generates `rows` more rows, unless that many lie ahead of the party or the goal row exists. True when it did.
    bool createInfiniteDungeon(int rows);
    /// Lays the check points of the current mission.
    void createCheckPoint();
    /// These two lay their line in the row below `row`.
    void setCheckPoint(int row);
    void setGoal(int row);
    /// Empties the rows down to `row`, on which the party stands, and lays a floor below.
    void setStartLine(int row);
    /// Lets the last rows crumble outwards from the leader.
    void destroyGoal();
    /// Turns the enemy parts of those rows that have no enemy into blocks of that kind.
    void replaceStrayParts(int firstRow, int endRow, int kind);

    // The grid (dig_stage.cpp).

    int width() const { return kGridColumns; }
    /// The number of rows generated so far.
    int end() const { return end_; }
    int startRow() const { return startRow_; }
    /// The row of the current mission's goal depth, from which on nothing is played. The goal line lies in it.
    int goalRow() const;
    /// Those in view that exist, down to the goal line.
    Rows visibleRows() const;
    int nextCheckPoint() const { return nextCheckPoint_; }
    int stepCount() const { return stepCount_; }
    /// The cell that last raised the dig depth.
    Cell lastOpened() const { return lastOpened_; }
    bool isInside(int x, int y) const { return isColumn(x) && y >= 0 && y < end_; }

    /// Empty from end() on.
    int getBlock(int x, int y) const;
    /// Reads past end() too, for the rows that are being generated.
    int getBlockWork(int x, int y) const;
    /// Of getBlock().
    int kindAt(int x, int y) const;
    int typeAt(int x, int y) const;
    void setBlock(int x, int y, int value);
    int getBlockState(int x, int y) const;
    void setBlockState(int x, int y, int state);
    bool isOpened(int x, int y) const { return getBlockState(x, y) >= kOpen; }
    int getBlockCount(int x, int y) const;
    void setBlockCount(int x, int y, int count);

    /// The same by index: row x 7 + column.
    int getBlock(int index) const { return getBlockWork(index % kGridColumns, index / kGridColumns); }
    void setBlock(int index, int value) { setBlock(index % kGridColumns, index / kGridColumns, value); }
    int getBlockState(int index) const { return getBlockState(index % kGridColumns, index / kGridColumns); }
    void setBlockState(int index, int state) { setBlockState(index % kGridColumns, index / kGridColumns, state); }
    int getBlockCount(int index) const { return getBlockCount(index % kGridColumns, index / kGridColumns); }
    void setBlockCount(int index, int count) { setBlockCount(index % kGridColumns, index / kGridColumns, count); }

    /// `mark` is one of gimmick_mark.
    void addGimmickState(int x, int y, int mark);
    void removeGimmickState(int x, int y, int mark);
    bool checkGimmickState(int x, int y, int mark) const;

    /// Whether a unit can be in the cell. The first and the last row never are.
    bool isSpace(int x, int y) const { return isOpened(x, y) && isSpaceAll(x, y); }
    /// The same for a cell that may still be closed.
    bool isSpaceAll(int x, int y) const;
    /// A space in which no unit stands.
    bool canMove(int x, int y) const;
    /// The row's environment, one of line_state.
    int getLineState(int row) const;
    /// The row's extra scroll speed, in percent.
    int getSpeedState(int row) const;
    /// The main cell of the enemy that the cell is a part of; any other cell is its own.
    Cell mainCellOf(int x, int y) const;

    /// Makes the cell visible; when it can be walked or holds an enemy, its neighbours follow in the next step.
    void openBlock(int x, int y);
    void openBlockList(int x, int y);
    /// Raises the dig depth to that of the cell.
    void checkDepth(int x, int y);

    /// The depth of the first check point or goal line from `row` down.
    int search_checkpoint(int row) const;
    void checkNextCheckPoint();
    void clearCheckPoint();
    void clearStartLine();
    /// Whether the leader stands on a check point line, or on the goal line.
    bool bCheckPoint(engine::Point leader);
    bool bGoal(engine::Point leader);

    dig_stageObjManager& objects() { return *objects_; }
    void take(float x, float y);

    // Taps and routes (dig_stage_touch.cpp).

    /// Turns a tap, in points from the field's top left, into the cell to head for, and answers that cell's kind.
    /// `place` becomes the cell, or (-1, -1) when the tap leads nowhere.
    int touch(engine::Point& place, engine::Point leader);
    /// Works out how far each cell near (x, y) is from it on foot; with `flood` off, only forgets the last route.
    void initRoute(int x, int y, bool flood = true);
    int getRouteValue(int x, int y) const;

    // Blows (dig_stage_attack.cpp, dig_stage_destroy.cpp).

    bool isCriticalHit() const;
    /// Strikes a cell: a block loses `power` hit points and an enemy `hitValue`. Answers the life that the blow costs
    /// (negative: heals), or kRescued.
    int attackBlock(DIG_TYPE dig, int power, int hitValue, int x, int y, MoveDirection direction = MoveDirection::None);
    /// Releases what a broken block holds; `color` is the hit value of a gimmick's blast. True for a gimmick.
    bool destroyBlock(int x, int y, int type, int param, int color, int level, bool critical);
    void killEnemy(DIG_TYPE dig, int damage, int x, int y);
    void replaceBlock(DIG_TYPE dig, int x, int y, int kind);
    void deleteBlock(int x, int y);

    // Delayed blows (dig_stage_queue.cpp).

    /// Queues a blow that lands in `count` steps. `reach` is how far a beam or gas goes.
    void digBlockList(DIG_TYPE dig, int power, int hitValue, int x, int y, int count, int reach = 1);
    void digBlockList(DIG_TYPE dig, int power, int x, int y, int count);
    /// The steps left of the queued blow of that type on the cell; -1 when there is none.
    int checkDigList(DIG_TYPE dig, int x, int y) const;
    /// One step of a queued blow, which lands when `count` has reached 0.
    void digBlock(DIG_TYPE dig, int power, int hitValue, int x, int y, int count, int reach);

    // Gimmicks (dig_stage_gimmick.cpp). `hit` is what they do to an enemy.

    void gimmick_bomb(int x, int y, int hit, int reach);
    void gimmick_grenade(int x, int y, int hit, int count);
    void gimmick_gas(int x, int y, int hit, int reach);
    void gimmick_dynamite(int x, int y, int hit, int reach);
    void gimmick_drill(int x, int y, int hit, int reach);
    void gimmick_arrow(int x, int y, int hit, int reach);
    Direction getArrowDir(int x, int y) const;
    /// Sets off a gimmick (block_type::kBomb to kArrow) with the party's bonuses.
    void execGimmickSkill(int x, int y, int gimmick, int value, int hit);

    // Active skills, which act on the rows in view (dig_stage_skill.cpp). `kind` is the skill's own parameter.

    void activeSkillEffect(int kind, int percent, engine::Point leader);
    void execLaserSkill(int kind, int count, int hit);
    /// A `newKind` of -1 shuffles the blocks.
    void execChangeSkill(int kind, int newKind, int percent);
    void execDownSkill(int kind, int percent);
    void execDestroySkill(int targetKind, int percent, int hit);

    // Drawing (dig_stage_draw.cpp), which changes nothing.

    /// The background, the blocks and the lines, but for what renderFront(frontAlpha) is going to cover.
    void render(float frontAlpha = 0);
    /// The darkness over the cells that have not been seen.
    void renderFront(float alpha);
    /// `offset` is the screen shake.
    void renderGimmickLayer(dig_gimmickManager& gimmicks, engine::Point offset, VnRenderTexture& field);
    void renderGimmickLayerB(dig_gimmickManager& gimmicks, engine::Point offset, VnRenderTexture& field);
    void renderObj();
    /// Called when the application returns to the foreground.
    void restore() { restoreFlag_ = true; }
    void createRenderBuffer() { restoreFlag_ = false; }
    engine::ShaderProgram* getShader(int number) const;
    /// Eight graphics across, of 128 x 128.
    engine::Texture* blockSheet() const;

    /// The red flash is on.
    bool isWarning() const { return warningTimer_ >= 1; }
    /// Drawn anew in each step, for the blocks that shake.
    float wobbleAngle() const { return wobbleAngle_; }
    float wobbleOffset() const { return wobbleOffset_; }

private:
    static constexpr std::size_t kQueueSize = 210;
    static constexpr int kRouteRows = 80;

    struct GridCell {
        std::int32_t value = 0;
        std::uint32_t marks = 0;
        std::int16_t state = kClosed;
        std::int16_t count = 0;
    };

    struct QueuedDig {
        DIG_TYPE type = DIG_TYPE::Hand;
        int power = 0;
        int hitValue = 0;
        Cell cell;
        int count = 0;
        int reach = 0;
    };

    struct Blow;

    /// The cell that holds most of something that is between cells.
    static Cell cellUnder(engine::Point place) { return Cell::of(place + engine::Point{0.5f, 0.5f}); }

    GridCell* cellAt(int x, int y);
    const GridCell* cellAt(int x, int y) const;
    int cameraRow() const;
    /// The absolute row of the dig depth.
    int digRow() const;
    bool isLineRow(int row) const;
    void stepCells();
    void settleAnimations();
    void showArrows();
    void stepDigQueue();
    int distanceFromLeader(Cell cell) const;

    void spawn(Cell cell, int effect);
    /// For the effects whose target is a pair of numbers.
    void spawn(engine::Point place, int effect, int value, int style = 0);
    void deleteEffect(Cell cell, int effect);

    void placeVictims();
    void deleteWreck(int firstRow);
    void layLine(int row, int kind);
    std::optional<int> lineUnderLeader(int kind, int lastRow, engine::Point leader) const;

    std::optional<Cell> nearestCellOfEnemy(Cell main, Cell leader);
    void markTarget(Cell cell);
    void setRoute(int x, int y);

    bool freeVictim(Cell cell);
    /// Lets the block's type have its say. False when the blow does nothing at all.
    bool aim(Blow& blow, int hitValue);
    void aimAtEnemy(Blow& blow, int hitValue);
    bool aimAtVein(Blow& blow);
    void springTrap(const Blow& blow);
    int strike(const Blow& blow, MoveDirection direction);
    void breakBlock(const Blow& blow);

    void dropOre(Cell cell, int param);
    void releaseResource(Cell cell, int param, bool critical);
    void releaseJewel(Cell cell, int number);
    void collectBlock(Cell cell, int itemId, int effect, int shownKind);
    void releaseSpecial(Cell cell, int param);
    /// The cells of a square that lie within `walk` steps of its centre.
    void markAround(Cell centre, int reach, int walk, int mark, std::optional<int> effect);
    /// The main cell and its parts, in the order of the rows.
    std::vector<Cell> cellsOfEnemy(Cell main) const;
    void openEnemyParts(Cell main);

    void stepGas(Cell source, int hitValue, int count, int reach);
    void land(DIG_TYPE dig, int power, int hitValue, Cell cell, int reach);
    void requestChain(Cell cell);
    void initGasRange(int x, int y, int reach);
    void setGasRange(int x, int y, int reach);
    void fireGimmick(Cell cell, int gimmick, int hit, int reach);

    std::vector<Cell> skillCells(int rowsAbove, int rowsBelow) const;
    void changeBlock(Cell cell, int kind);
    void shuffleBlocks(int percent);
    void convertBlocks(int filter, int newKind, int percent);
    void fireVerticalLasers(int count, int hit);
    void fireHorizontalLasers(int count, int hit);
    void weakenEnemy(Cell cell, int percent);

    dig_playerManager* party_ = nullptr;
    dig_effectManager* effects_ = nullptr;
    dig_enemyManager* enemies_ = nullptr;
    dig_system* system_ = nullptr;
    std::unique_ptr<dig_stageCreator> creator_;
    std::unique_ptr<dig_stageObjManager> objects_;
    std::unique_ptr<StageRenderer> renderer_;

    std::vector<GridCell> cells_;
    int end_ = 0;
    int startRow_ = 0;
    Cell lastOpened_;
    int nextCheckPoint_ = kNoCheckPoint;
    int stepCount_ = 0;
    int warningTimer_ = 0;
    float wobbleAngle_ = 0;
    float wobbleOffset_ = 0;
    bool restoreFlag_ = false;

    /// A blow keeps its slot, since the slots are walked in order while blows queue further ones.
    std::array<std::optional<QueuedDig>, kQueueSize> digQueue_;
    std::vector<Cell> openQueue_;

    int routeOrigin_ = 0;
    std::array<int, kRouteRows * kGridColumns> route_{};
    /// The cells that the gas being stepped has filled, in the order of the rows.
    std::vector<Cell> gasRange_;
};

} // namespace velorn

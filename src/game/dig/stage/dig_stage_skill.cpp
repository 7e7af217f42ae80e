#include "game/dig/dig_block.h"
#include "game/dig/dig_random.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/stage/block_state.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

// The rows that a skill reaches, from the top of the view.
constexpr int kRowsAbove = 2;
constexpr int kRowsBelow = 13;
constexpr int kShuffledRowsBelow = 11;
constexpr int kLaserRowsBelow = 17;
constexpr int kDownRowsAbove = 16;

// A wave spreads from the leader: it lands, and shows a block, so many steps later for each cell.
constexpr int kWaveDelay = 30;
constexpr int kWaveStepsPerCell = 5;
constexpr int kShowStepsPerCell = 3;

constexpr int kAreaPower = 5;
constexpr int kAreaHit = 5000;

enum LaserKind { kVerticalLasers, kHorizontalLasers, kCrossedLasers };
constexpr int kLaserPower = 4;
constexpr int kLaserStepsPerCell = 2;
constexpr int kVerticalLaserDelay = 30;
constexpr int kHorizontalLaserDelay = 15;
/// A horizontal laser sets out this far from the leader, and its picture from one of these columns.
constexpr int kLaserRunUp = 12;
constexpr int kLaserLeftEnd = -3;
constexpr int kLaserRightEnd = 10;
// From the top of the view: the first laser's rows, with and without the leader in them, and the others'.
constexpr int kFirstLaserRow = 4;
constexpr int kLastLeaderLaserRow = 12;
constexpr int kFirstLaserRowSpan = 8;
constexpr int kOtherLaserRow = 5;
constexpr int kOtherLaserRowSpan = 12;

enum ChangeFilter { kChangeSolids = 1, kChangeEnemies = 2 };
constexpr int kShuffle = -1;
constexpr int kShuffleTries = 100;
constexpr int kChangeDelay = 5;
constexpr int kChangeShownSteps = 70;
constexpr float kChangeWait = 1;
constexpr int kRowsNearLeader = 3;
constexpr int kSolidTypes[] = {block_type::kGround,   block_type::kBomb,  block_type::kGrenade,
                               block_type::kDynamite, block_type::kDrill, block_type::kArrow,
                               block_type::kResource, block_type::kJewel, block_type::kSoft};

enum DownKind { kSoften, kWeaken };
constexpr int kSoftenDelay = 18;

/// As the target of a destroy skill.
constexpr int kAllEnemies = block_kind::kEnemyPart;
constexpr float kDestroyWait = 1.2f;

/// `first`, and then others from the span, until there are `count` or the span has no more.
std::vector<int> drawLines(int first, int count, int base, int span)
{
    const bool firstInSpan = first >= base && first < base + span;
    count = std::min(count, span + (firstInSpan ? 0 : 1));
    std::vector<int> lines;
    for (int line = first; std::ssize(lines) < count; line = base + randomBelow(span)) {
        if (std::ranges::count(lines, line) == 0)
            lines.push_back(line);
    }
    return lines;
}

bool passesFilter(int filter, int type)
{
    if (filter == kChangeSolids)
        return std::ranges::count(kSolidTypes, type) > 0;
    return type == (filter == kChangeEnemies ? block_type::kEnemy : block_type::kGround);
}

int percentOf(int amount, int percent)
{
    return static_cast<int>(std::int64_t{amount} * std::clamp(percent, 0, 100) / 100);
}

} // namespace

std::vector<Cell> dig_stage::skillCells(int rowsAbove, int rowsBelow) const
{
    std::vector<Cell> cells;
    for (int y = cameraRow() - rowsAbove; y <= cameraRow() + rowsBelow && y < end_ && !isLineRow(y); ++y) {
        for (int x = 0; x < kGridColumns; ++x)
            cells.push_back({x, y});
    }
    return cells;
}

int dig_stage::distanceFromLeader(Cell cell) const
{
    return static_cast<int>((cell.point() - system_->leaderPos).length());
}

void dig_stage::activeSkillEffect(int kind, int percent, engine::Point leader)
{
    if (kind != 0 && kind != 1)
        return;
    for (const Cell cell : skillCells(kRowsAbove, kRowsBelow)) {
        if (!passesChance(percent))
            continue;
        const int distance = static_cast<int>((cell.point() - leader).length());
        digBlockList(DIG_TYPE::Effect, kAreaPower, kind == 0 ? 0 : kAreaHit, cell.x, cell.y,
                     kWaveDelay + distance * kWaveStepsPerCell);
        const int state = isOpened(cell.x, cell.y) ? block_state::kHeldToClose : block_state::kPop;
        setBlockState(cell.x, cell.y, state + distance * kShowStepsPerCell);
    }
}

// Lasers

void dig_stage::execLaserSkill(int kind, int count, int hit)
{
    if (kind == kVerticalLasers || kind == kCrossedLasers)
        fireVerticalLasers(count, hit);
    if (kind == kHorizontalLasers || kind == kCrossedLasers)
        fireHorizontalLasers(count, hit);
}

void dig_stage::fireVerticalLasers(int count, int hit)
{
    const int top = cameraRow() - kRowsAbove;
    const std::vector<Cell> cells = skillCells(kRowsAbove, kLaserRowsBelow);
    for (const int column : drawLines(cellUnder(system_->leaderPos).x, count, 0, kGridColumns)) {
        spawn({column, top}, effect_row::kLaserVertical);
        for (const Cell cell : cells) {
            const int delay = kVerticalLaserDelay + (cell.y - top) * kLaserStepsPerCell;
            if (cell.x == column)
                digBlockList(DIG_TYPE::Chain, kLaserPower, hit, cell.x, cell.y, delay);
        }
    }
}

void dig_stage::fireHorizontalLasers(int count, int hit)
{
    const int top = cameraRow();
    const Cell leader = cellUnder(system_->leaderPos);
    const bool atLeader = leader.y >= top + kFirstLaserRow && leader.y <= top + kLastLeaderLaserRow;
    const int first = atLeader ? leader.y : top + kFirstLaserRow + randomBelow(kFirstLaserRowSpan);
    for (const int row : drawLines(first, count, top + kOtherLaserRow, kOtherLaserRowSpan)) {
        const bool fromRight = randomBelow(2) == 0;
        spawn(Cell{fromRight ? kLaserRightEnd : kLaserLeftEnd, row}.point(), effect_row::kLaserHorizontal,
              fromRight ? 0 : 1);
        // It sweeps in from its side, and so reaches the far columns last.
        const int origin = leader.x + (fromRight ? kLaserRunUp : -kLaserRunUp);
        const int step = fromRight ? -1 : 1;
        for (int x = origin, delay = kHorizontalLaserDelay; fromRight ? x >= 0 : x < kGridColumns;
             x += step, delay += kLaserStepsPerCell) {
            if (isColumn(x))
                digBlockList(DIG_TYPE::Chain, kLaserPower, hit, x, row, delay);
        }
    }
}

// Changing blocks

void dig_stage::execChangeSkill(int kind, int newKind, int percent)
{
    system_->startWait = kChangeWait;
    playSound(VnSeId::BlockChange);
    if (newKind == kShuffle)
        shuffleBlocks(percent);
    else
        convertBlocks(kind, newKind, percent);
}

void dig_stage::changeBlock(Cell cell, int kind)
{
    digBlockList(DIG_TYPE::Change, 0, kind, cell.x, cell.y, kChangeDelay);
    const int held = isOpened(cell.x, cell.y) ? block_state::kHeldToOpen : block_state::kHeldToClose;
    setBlockState(cell.x, cell.y, held + kChangeShownSteps);
}

void dig_stage::shuffleBlocks(int percent)
{
    // The window runs on past a check point or goal line, whose rows and those below it stay as they are.
    std::vector<Cell> window;
    for (int y = cameraRow() - kRowsAbove; y <= cameraRow() + kShuffledRowsBelow && y < end_; ++y) {
        for (int x = 0; x < kGridColumns; ++x)
            window.push_back({x, y});
    }
    int lineRow = end_;
    std::vector<bool> movable;
    for (const Cell cell : window) {
        if (isLineRow(cell.y))
            lineRow = std::min(lineRow, cell.y);
        const int type = typeAt(cell.x, cell.y);
        const int kind = kindAt(cell.x, cell.y);
        // A hollow stays even where nobody has seen it, for a change leaves it empty and so would only wipe out the
        // block that it was swapped with. A victim stays too: the party frees it where it was laid, and nowhere else.
        // So does every cell of an enemy, loose ones too, for the enemy manager holds the enemy at that cell.
        const bool enemy =
            type == block_type::kEnemy || type == block_type::kLooseEnemy || type == block_type::kEnemyPart;
        movable.push_back(cell.y > 1 && cell.y < lineRow && !isSpace(cell.x, cell.y) && kind != block_kind::kEmpty &&
                          !enemy && kind != block_kind::kVictim);
        deleteEffect(cell, effect_row::kAny);
    }

    for (std::size_t one = 0; one < window.size(); ++one) {
        if (!movable[one] || !passesChance(percent))
            continue;
        for (int tries = 0; tries < kShuffleTries; ++tries) {
            const std::size_t other = randomBelow(static_cast<int>(window.size()));
            if (other == one || !movable[other])
                continue;
            changeBlock(window[one], kindAt(window[other].x, window[other].y));
            changeBlock(window[other], kindAt(window[one].x, window[one].y));
            movable[one] = movable[other] = false;
            break;
        }
    }
}

void dig_stage::convertBlocks(int filter, int newKind, int percent)
{
    const std::vector<Cell> window = skillCells(kRowsAbove, kRowsBelow);
    // The cells by the leader come again with the window, and so are the likelier to stay.
    std::vector<Cell> chosen;
    const auto offer = [&](Cell cell) {
        const bool taken = isInside(cell.x, cell.y) && passesFilter(filter, typeAt(cell.x, cell.y));
        if (taken)
            chosen.push_back(cell);
        return taken;
    };

    // The first is never dropped, so that there is always one where the party can use it.
    const Cell leader = cellUnder(system_->leaderPos);
    for (int y = leader.y + 1; y <= leader.y + kRowsNearLeader && !isLineRow(y); ++y) {
        if (!offer({leader.x, y}) && !offer({leader.x - 1, y}))
            offer({leader.x + 1, y});
    }
    for (const Cell cell : window)
        offer(cell);

    for (int drops = percentOf(static_cast<int>(chosen.size()) - 1, 100 - percent); drops > 0; --drops)
        chosen.erase(chosen.begin() + 1 + randomBelow(static_cast<int>(chosen.size()) - 1));
    for (const Cell cell : chosen)
        changeBlock(cell, newKind);
}

// Softening, weakening and destroying

void dig_stage::execDownSkill(int kind, int percent)
{
    if (kind == kSoften) {
        for (const Cell cell : skillCells(kDownRowsAbove, kRowsBelow)) {
            const int block = kindAt(cell.x, cell.y);
            if (block >= block_kind::kClay && block <= block_kind::kGranite && passesChance(percent)) {
                digBlockList(DIG_TYPE::Change, 0, block - 1, cell.x, cell.y, kSoftenDelay);
                playSound(VnSeId::BlockChange);
            }
        }
    } else if (kind == kWeaken) {
        playSound(VnSeId::Weaken);
        for (const Cell cell : skillCells(kDownRowsAbove, kRowsBelow))
            weakenEnemy(cell, percent);
        enemies_->touchAttack(dig_enemyManager::kEverywhere, dig_enemyManager::kEverywhere, percent, false);
    }
}

void dig_stage::weakenEnemy(Cell cell, int percent)
{
    engine::Point place = cell.point();
    if (typeAt(cell.x, cell.y) == block_type::kEnemy) {
        const int hitPoints = dig_block::hitPointsOf(getBlock(cell.x, cell.y));
        const int left = std::max(1, hitPoints - percentOf(hitPoints, percent));
        setBlock(cell.x, cell.y, dig_block::get(kindAt(cell.x, cell.y), left));
    } else if (enemies_->getEnemyType(cell.x, cell.y) == EnemyBehaviour::Flier) {
        const dig_enemy& flier = *enemies_->getObj(cell.x, cell.y);
        place = flier.position();
        const Cell under = cellUnder(place);
        enemies_->attack(under.x, under.y, percentOf(dig_block::getCost(flier.blockKind), percent));
    } else {
        return;
    }
    effects_->set(place.x, place.y, effect_row::kWeaken);
    spawn(place - engine::Point{0, 1}, effect_row::kCountNumber, percent, count_style::kWeaken);
}

void dig_stage::execDestroySkill(int targetKind, int percent, int hit)
{
    const engine::Point leader = system_->leaderPos;
    const bool onEnemies = targetKind == kAllEnemies;
    if (onEnemies && percent >= 100) {
        effects_->set(leader.x, leader.y, effect_row::kDestroyWave);
        system_->startWait = kDestroyWait;
        playSound(VnSeId::BlockSkill);
    }
    if (dig_block::getType(targetKind) == block_type::kResource)
        gimmick_bomb(cellUnder(leader).x, cellUnder(leader).y, kDefaultHitValue, 0);

    for (const Cell cell : skillCells(kRowsAbove, kRowsBelow)) {
        if (!passesChance(percent))
            continue;
        if (onEnemies ? typeAt(cell.x, cell.y) == block_type::kEnemy : kindAt(cell.x, cell.y) == targetKind) {
            const int distance = distanceFromLeader(cell);
            const int delay = kWaveDelay + distance * kWaveStepsPerCell;
            if (onEnemies)
                digBlockList(DIG_TYPE::Destroy, 0, hit, cell.x, cell.y, delay);
            else
                digBlockList(DIG_TYPE::Effect, hit, cell.x, cell.y, delay);
            const int held = isOpened(cell.x, cell.y) ? block_state::kHeldToOpen : block_state::kHeldToClose;
            setBlockState(cell.x, cell.y, held + distance * kShowStepsPerCell);
        }
        if (onEnemies)
            enemies_->touchAttack(cell.x, cell.y, hit, false);
    }
}

} // namespace velorn

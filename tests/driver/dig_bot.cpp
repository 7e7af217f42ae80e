/*
 * Plays a dig turn by turn: it looks at the stage, makes one move and waits, until a condition
 * holds or the dig is over. A turn first clears what interrupts play, then tries a skill if
 * allowed, and only then searches for a cell to tap. The search spreads from the leader's cell,
 * cheapest way first: costOf() prices each step in taps, isBarredByWind() rules steps out, and
 * lureOf() says what deserves a detour. No plan is kept between turns, so each choice starts from
 * the stage as it then stands.
 */
#include "driver/dig_bot.h"

#include "engine/gui/widget.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/tools/text_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace test {

using namespace velorn;

namespace {

// The rows, counted from the top of the view, whose middles are on the screen and clear of the HUD.
constexpr float kFirstRowInView = 1.4f;
constexpr float kLastRowInView = 11.8f;
/// It plans a little further than it sees.
constexpr int kRowsPlanned = 15;

// In taps.
constexpr float kWalkCost = 0.05f;
constexpr float kUnseenCost = 1.4f;
// Dearer than a row is worth: a hazard dug for a single row gives 5 - 6 = -1, so it takes more
// rows, a lure or the want of a better way to choose it.
constexpr float kHazardCost = 6;
/// More than the toughest block costs, or the last row above a line might never seem worth digging.
constexpr float kWorthOfARow = 5;
constexpr float kWorthOfAVictim = 100;

/// What eating the whole block gives back, by the party's food skills; a bite costs what any block's hit does.
int mealOf(int kind, int hitPoints)
{
    constexpr int kGreatestHeal = 30;
    const int biteCost = dig_block::getCost(kind) >= 1 ? 1 : 0;
    // With a skill value of 5 and a bite cost of 1, a block of 3 hit points gives (5 - 1) * 3 =
    // 12. A skill value below the bite cost makes the result negative, which lureOf() ignores.
    const int heal =
        std::min(kGreatestHeal, DigGame::system().skill->getGimmickSkillValue(block_type::kSoft) - biteCost);
    return heal * hitPoints;
}

bool isHazard(int kind)
{
    // Relies on the params of the hazards lying side by side from kPoison to kSeal.
    const int param = dig_block::getParam(kind);
    return dig_block::getType(kind) == block_type::kSpecial && param >= block_param::kPoison &&
           param <= block_param::kSeal;
}

/// A wind can only be followed, unless the party is pressed against a wall by it.
bool isBarredByWind(Cell from, Cell step)
{
    const dig_stage& stage = DigGame::stage();
    const Cell to = from + step;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const Cell wind = stepOf(static_cast<Direction>(direction));
        const auto blowsAt = [&](Cell cell) {
            return stage.checkGimmickState(cell.x, cell.y, gimmick_mark::kWind + direction);
        };
        // Against the wind: a step left into an open cell where it blows right. A block in that
        // cell can still be dug.
        if (blowsAt(to) && wind + step == Cell{} && stage.isSpace(to.x, to.y))
            return true;
        // Across the wind: where it blows right, a step down into an open cell is barred as long
        // as the cell to the right is open too. Once that one is filled, the party is held in
        // place and may step down.
        if (blowsAt(from) && wind != step && stage.isSpace(from.x + wind.x, from.y + wind.y) &&
            stage.isSpace(to.x, to.y))
            return true;
    }
    return false;
}

} // namespace

bool DigBot::playUntil(const std::function<bool()>& condition, float seconds)
{
    for (int frames = static_cast<int>(seconds / Stage::kFrameSeconds); frames > 0; frames -= framesPerTap) {
        // Asked before the checks for the end, so that a dig that ends by meeting the condition
        // counts as a success. finish() depends on this, since its own condition is among those
        // checks.
        if (condition())
            return true;
        if (!DigGame::findLayer() || DigGame::layer().hasEnded() || game_.isGameOver())
            return false;
        act();
        // A tap has taken two frames.
        for (int frame = 2; frame < framesPerTap && !condition(); ++frame)
            game_.step();
    }
    // The last turn may have met the condition just as the time ran out.
    return condition();
}

bool DigBot::digTo(int depth)
{
    return playUntil([depth] { return DigGame::depth() >= depth; });
}

bool DigBot::digToGoal()
{
    return playUntil([] { return DigGame::system().goalReached; });
}

bool DigBot::finish()
{
    return playUntil([] { return !DigGame::findLayer() || DigGame::layer().hasEnded(); });
}

void DigBot::act()
{
    using enum VnDigSceneLayer_main::TutorialStep;
    const auto lesson = DigGame::layer().tutorialStep();
    // In the TapEnemy and TapSkill lessons the turn goes on to the field or the skill icon even
    // while the layer is not playing, unless a balloon is open.
    if (game_.balloon() > 0 || (!DigGame::layer().isPlaying() && lesson != TapEnemy && lesson != TapSkill)) {
        game_.passInterruption();
    } else if ((usesSkills || lesson == TapSkill) && pressSkill()) {
        return;
    } else if (const std::optional<Cell> cell = chooseTap()) {
        game_.tapCell(*cell);
    } else {
        // Waits as long as a tap takes, which keeps the frame count in playUntil() right.
        game_.step(2);
    }
}

bool DigBot::pressSkill()
{
    if (DigGame::system().goalReached || DigGame::system().getLife() <= 0 || game_.widgetInSight("CUTIN_ALL"))
        return false;
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (!DigGame::system().getActiveSkillActive(slot))
            continue;
        // Slot 0 looks for SKILL_ICON_01. A ready skill whose icon is out of sight is passed over
        // for the next slot, and one press ends the turn.
        if (const engine::gui::Widget* button = game_.widgetInSight(formatText("SKILL_ICON_%02d", slot + 1))) {
            game_.tap(*button);
            return true;
        }
    }
    return false;
}

std::optional<float> DigBot::costOf(Cell cell) const
{
    const dig_stage& stage = DigGame::stage();
    if (!stage.isOpened(cell.x, cell.y))
        return kUnseenCost;
    if (stage.isSpace(cell.x, cell.y))
        return kWalkCost;

    // A block can span several cells, so its kind and hit points are read from its main cell.
    const Cell main = stage.mainCellOf(cell.x, cell.y);
    const int kind = stage.kindAt(main.x, main.y);
    const auto hitPoints = static_cast<float>(dig_block::hitPointsOf(stage.getBlock(main.x, main.y)));
    switch (dig_block::getType(kind)) {
    case block_type::kHard:
    case block_type::kVein:
    case block_kind::kGoalLine:
    case block_kind::kCheckPointLine: return std::nullopt;
    case block_type::kEnemy: {
        // An attack power of 10 against 25 hit points needs ceil(2.5) = 3 hits, priced at 1.5. The
        // minimum of 1 keeps zero out of the division.
        const int attack = std::max(1, DigGame::system().getAttackPower(dig_system::ATK_TARGET::Enemy));
        return std::ceil(hitPoints / static_cast<float>(attack)) / 2;
    }
    default: return isHazard(kind) ? kHazardCost : hitPoints;
    }
}

float DigBot::lureOf(Cell cell) const
{
    const dig_system& system = DigGame::system();
    const int kind = DigGame::stage().kindAt(cell.x, cell.y);
    if (!DigGame::stage().isOpened(cell.x, cell.y))
        return 0;
    if (kind == block_kind::kVictim)
        return rescues(cell) ? kWorthOfAVictim : 0;

    const bool hasTime = static_cast<float>(cell.y) > system.getDepth() + 4;
    const int type = dig_block::getType(kind);
    // Capped by the life that is missing: a meal of 12 with 5 missing lures by 5, and at full life
    // by nothing.
    if (const int meal = mealOf(kind, dig_block::hitPointsOf(DigGame::stage().getBlock(cell.x, cell.y)));
        type == block_type::kSoft && hasTime && meal > 0)
        return static_cast<float>(std::min(meal, system.deck.getLifeMax() - system.getLife()));
    if (type == block_type::kEnemy && DigGame::layer().tutorialStep() >= VnDigSceneLayer_main::TutorialStep::TapEnemy &&
        DigGame::layer().tutorialStep() < VnDigSceneLayer_main::TutorialStep::TapSkill)
        return kWorthOfAVictim;
    return 0;
}

std::optional<Cell> DigBot::chooseTap() const
{
    struct Visit {
        float cost;
        Cell cell;
        /// What to tap to get on towards the cell: the first block on the way, or the last cell in view.
        std::optional<Cell> tap;
        bool isBlocked;
        // Reversed, because std::priority_queue hands out its greatest element and the cheapest
        // visit has to come first.
        bool operator<(const Visit& other) const { return cost > other.cost; }
    };

    const float camera = DigGame::system().getDepth();
    const Cell leader = DigGame::leader();
    const int top = std::min(leader.y, static_cast<int>(camera) + 2);
    // An exclusive bound, so the search stops short of the goal row itself.
    const int bottom = std::min(static_cast<int>(camera) + kRowsPlanned, DigGame::stage().goalRow());
    const auto isInView = [camera](Cell cell) {
        const float row = static_cast<float>(cell.y) - camera;
        return row >= kFirstRowInView && row <= kLastRowInView;
    };

    std::vector<Cell> seen;
    std::priority_queue<Visit> queue;
    queue.push({0, leader, std::nullopt, false});
    std::optional<Cell> best;
    float bestWorth = std::numeric_limits<float>::lowest();
    float bestLure = 0;
    while (!queue.empty()) {
        const Visit visit = queue.top();
        queue.pop();
        // No step has a negative cost, so the first visit to a cell came by the cheapest way, and
        // later ones are dropped.
        if (std::ranges::count(seen, visit.cell) > 0)
            continue;
        seen.push_back(visit.cell);

        // Anything that repays its detour comes before depth.
        const float lure = lureOf(visit.cell) - visit.cost;
        // Three rows down at a cost of 4 are worth 15 - 4 = 11, which beats two rows at 0.1, worth
        // 9.9.
        const float worth = static_cast<float>(visit.cell.y - leader.y) * kWorthOfARow - visit.cost;
        // As bestLure starts at 0, a detour must give more than it costs. Once one is found, depth
        // no longer counts, and a choice made earlier for depth is replaced.
        if (lure > bestLure && isInView(visit.cell)) {
            bestLure = lure;
            best = visit.tap;
        } else if (bestLure <= 0 && visit.cell.y > leader.y && worth > bestWorth) {
            bestWorth = worth;
            best = visit.tap;
        }

        for (const Cell step : kNeighbours) {
            const Cell next = visit.cell + step;
            if (!isColumn(next.x) || next.y < top || next.y >= bottom)
                continue;
            const std::optional<float> cost = costOf(next);
            if (!cost || isBarredByWind(visit.cell, step))
                continue;
            // The tap moves along with the way over open cells in view, and stays on the first
            // block met. After two open cells and two blocks, all in view, it is the first block,
            // since the second cannot be reached before that is gone.
            const bool takesTap = !visit.isBlocked && isInView(next);
            const bool isBlock = !DigGame::stage().isSpace(next.x, next.y);
            queue.push({visit.cost + *cost, next, takesTap ? next : visit.tap, visit.isBlocked || isBlock});
        }
    }
    return best;
}

} // namespace test

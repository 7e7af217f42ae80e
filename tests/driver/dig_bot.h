#pragma once

#include "driver/dig_game.h"

#include <optional>

namespace test {

/// Digs as a steady player would, by taps alone. It sees what is on the screen, takes the cheapest way down, eats when
/// it is hungry, makes for victims, and passes check points, goals and balloons.
class DigBot {
public:
    using Cell = velorn::Cell;

    explicit DigBot(DigGame& game) : game_(game) {}

    /// Plays until the condition holds. False when the dig is lost or over first, or `seconds` of game time are up.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, float seconds = 900);
    [[nodiscard]] bool digTo(int depth);
    /// Until the party stands on the goal line.
    [[nodiscard]] bool digToGoal();
    /// Until "dungeon/end" has been sent, after the last goal.
    [[nodiscard]] bool finish();

    int framesPerTap = 10;
    bool usesSkills = true;
    /// Whether it goes out of its way for a victim on that cell.
    std::function<bool(Cell)> rescues = [](Cell) { return true; };

private:
    void act();
    bool pressSkill();
    std::optional<Cell> chooseTap() const;
    /// In taps; none for a cell that cannot be passed.
    std::optional<float> costOf(Cell cell) const;
    /// What makes a cell worth a detour.
    float lureOf(Cell cell) const;

    DigGame& game_;
};

} // namespace test

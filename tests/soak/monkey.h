#pragma once

#include "driver/driver.h"

#include <deque>
#include <map>
#include <random>

namespace test {

/// Plays at random: taps, holds, drags, back presses, typing, trips to the background, and a server that drops, fails,
/// garbles and holds back answers. The same seed plays the same way, but for what other threads get done while an
/// answer is held back.
class Monkey {
public:
    Monkey(Driver& game, unsigned seed) : game_(game), random_(seed) {}

    /// Fails the test, with a screenshot and the last moves, when nothing that it tries changes the screen any more.
    void play(long frames);

    /// How many moves were made on each kind of screen.
    const std::map<std::string, long>& movesByScreen() const { return movesByScreen_; }

private:
    void move();
    bool answerHostView();
    void tapSomeControl();
    void troubleTheServer();
    void answerSlowRequest();
    engine::Point somePoint();
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    void note(std::string move);

    std::string screenName() const;
    std::string fingerprint() const;

    Driver& game_;
    std::mt19937 random_;
    std::deque<std::string> lastMoves_;
    std::map<std::string, long> movesByScreen_;
    std::map<std::string, int> tapsByControl_;
    /// While above 0, an answer is held back and the game's time runs on.
    int movesWhileSlow_ = 0;
};

} // namespace test

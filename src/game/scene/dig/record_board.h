#pragma once

#include "engine/gui/widget.h"

namespace velorn {

class VnUILayer;
class dig_system;

/// The board that counts up the depth of a lost dig, and then makes way for the game-over overlay. At a goal the check
/// point overlay drives the same widget.
class RecordBoard {
public:
    void initialize(VnUILayer& uiLayer, const dig_system& system, std::function<void()> onClosed);
    engine::gui::Widget* widget() const { return widget_; }

    void openRecord();
    /// One step. After a goal the shown board stays.
    void update(bool atGoal);
    /// Takes the board away, and nothing follows.
    void close();

private:
    enum class State { Idle, Counting, Shown };

    void startCountUptRecord();
    void countUpRecord();

    const dig_system* system_ = nullptr;
    engine::gui::Widget* widget_ = nullptr;
    std::function<void()> onClosed_;
    State state_ = State::Idle;
    float value_ = 0;
    int shownSteps_ = 0;
};

} // namespace velorn

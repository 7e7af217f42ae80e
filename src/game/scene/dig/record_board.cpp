/*
 * Takes the board through its states: openRecord() plays the opening, whose end starts the count,
 * and update() carries the count to the dug depth, waits, and closes the board. onClosed_ follows
 * the closing animation, or comes at once if that is missing. initialize() must run first, as the
 * count uses system_ without a check.
 */
#include "game/scene/dig/record_board.h"

#include "engine/gui/layout_animation.h"
#include "game/dig/dig_system.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::string_view kFile = "dig_layout/dig_record.qvs";
constexpr float kSharePerStep = 0.01f;
constexpr int kShownSteps = 20;

/// Without its animation the dig must still go on.
void playThen(std::string_view animation, const std::function<void()>& next)
{
    if (!gui::LayoutAnimation::play(kFile, animation, next))
        next();
}

} // namespace

void RecordBoard::initialize(VnUILayer& uiLayer, const dig_system& system, std::function<void()> onClosed)
{
    system_ = &system;
    onClosed_ = std::move(onClosed);
    widget_ = VnSnapTool::snap(uiLayer.addLayout(kFile), VnSnapTool::PLACE::Centre);
    setText(widget_, "record/HISCORE", message("GAME_PARAM_BEST_RECORD_INT_METER", system.dungeon.reachedDepthBefore));
}

void RecordBoard::openRecord()
{
    playThen("open_record", [this] { startCountUptRecord(); });
}

void RecordBoard::startCountUptRecord()
{
    state_ = State::Counting;
    value_ = 0;
    shownSteps_ = 0;
}

void RecordBoard::update(bool atGoal)
{
    if (state_ == State::Counting) {
        countUpRecord();
    } else if (state_ == State::Shown && ++shownSteps_ > kShownSteps && !atGoal) {
        // Reached on the 21st step after the count. The state changes first, so that later steps
        // do not start the closing again.
        state_ = State::Idle;
        playThen("close_record", onClosed_);
    }
}

void RecordBoard::countUpRecord()
{
    const float depth = system_->getDigDepth();
    // A depth under one metre has nothing to count, and the label stays as it was.
    if (static_cast<int>(depth) <= 0) {
        state_ = State::Shown;
        return;
    }
    // Adds a hundredth of the depth a step: 250 metres grow by 2.5 each time. The minimum makes
    // the last step land on the depth itself, which ends the count below.
    value_ = std::min(depth, value_ + depth * kSharePerStep);
    setText(widget_, "LABEL_RECORD", message("GAME_PARAM_FLOAT_METER", double{value_}));
    // With an old best of 120, the record line keeps it until the count has passed 120.
    if (value_ > static_cast<float>(system_->dungeon.reachedDepthBefore))
        setText(widget_, "HISCORE", message("GAME_PARAM_BEST_RECORD_FLOAT_METER", double{value_}));
    if (value_ >= depth)
        state_ = State::Shown;
}

void RecordBoard::close()
{
    state_ = State::Idle;
    gui::LayoutAnimation::play(kFile, "close_record");
}

} // namespace velorn

#include "game/scene/dig/depth_board.h"

#include "engine/gui/layout_reader.h"
#include "game/dig/stage/dig_stage.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr int kMetresBetweenMarks = 50;
constexpr float kLabelWidth = 120;
constexpr engine::Point kParked{-200, -200};
/// Points from the top of the field. The sign is in place around this height, and has slid in from the side by then.
constexpr float kInPlaceAt = 900;
constexpr float kSlideHeight = 380;
constexpr float kSlideWidth = 300;
/// The cosine's reach: the sign waits at the edge until its share of this falls under kSlideWidth.
constexpr float kSlideReach = 1000;

} // namespace

void DepthBoard::initRemainLabel()
{
    widget_ = VnSnapTool::snap(gui::loadLayout("dig_layout/dig_depth.qvs"), VnSnapTool::PLACE::Centre);
    park();
}

void DepthBoard::park()
{
    mark_ = kNoMark;
    if (widget_)
        widget_->setPosition(kParked);
}

void DepthBoard::setRemainLabel(int metres)
{
    mark_ = metres;
    if (Widget* label = setText(widget_, "LABEL_REMAIN", message("GAME_PARAM_INT_C", metres)))
        label->setScaleX(std::min(1.0f, kLabelWidth / label->size().width));
}

void DepthBoard::updateRemainBoard(dig_stage& stage, float depth)
{
    const int passed = static_cast<int>(depth - static_cast<float>(stage.startRow()));
    const int mark = (passed / kMetresBetweenMarks + 1) * kMetresBetweenMarks;
    const int row = stage.startRow() + mark;
    if (row > stage.end())
        return;
    if (mark != mark_) {
        setRemainLabel(mark);
        stage.deleteBlock(kGridColumns - 1, row - 1);
    }

    const float fromTop = (static_cast<float>(row) - 0.5f - depth) * kCellSize;
    // Held to a half turn, or the sign would swing back in as the cosine comes round.
    const float phase = std::min(std::abs(fromTop - kInPlaceAt) / kSlideHeight, 1.0f) * engine::kPi / 2;
    if (widget_)
        widget_->setPosition({std::max(0.0f, kSlideWidth - std::cos(phase) * kSlideReach), kFieldHeight - fromTop});
}

void DepthBoard::render() const
{
    if (widget_ && widget_->position().x < kSlideWidth - 1)
        widget_->visit();
}

} // namespace velorn

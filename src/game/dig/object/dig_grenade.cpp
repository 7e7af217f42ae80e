#include "game/dig/object/dig_grenade.h"

#include "game/dig/stage/dig_stage.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr float kGravity = 0.006f;
constexpr float kWallBounce = -0.6f;
constexpr float kCeilingBounce = -0.4f;
/// How near its middle comes to a block, in cells.
constexpr float kRadius = 0.2f;
// A knock burns the fuse down to this many steps.
constexpr int kStepsAfterBounce = 90;
constexpr int kStepsAfterLanding = 120;
constexpr int kBlastPower = 2;
constexpr int kLastFrame = 16;
constexpr int kFramesPerRow = 4;
constexpr float kScale = 2;
// A grenade is thrown sideways at up to this speed either way, and up at a little more than nothing up to this one.
constexpr float kThrowSideways = 0.1f;
constexpr float kThrowUp = 0.2f;
constexpr float kLeastLift = 0.01f;
/// Degrees of spin for each cell a step that it moves sideways.
constexpr float kSpin = 400;

float randomShare(int from, int span)
{
    return static_cast<float>(VnRandTool::randFromRange(from, span)) * 0.01f;
}

int cellOf(float coordinate)
{
    return static_cast<int>(std::floor(coordinate));
}

/// Where the grenade's middle is when it touches that side of its cell.
float againstEdge(float coordinate, float speed)
{
    return std::floor(coordinate) + (speed > 0 ? 1 - kRadius : kRadius);
}

} // namespace

void dig_grenade::set(float x, float y)
{
    position_.x = x + engine::mix(kRadius, 1 - kRadius, randomShare(0, 100));
    position_.y = y + engine::mix(kRadius, 1 - kRadius, randomShare(0, 100));
    velocity_.x = randomShare(-100, 200) * kThrowSideways;
    velocity_.y = -randomShare(0, 100) * kThrowUp - kLeastLift;
    rotation_ = static_cast<float>(VnRandTool::randFromRange(0, 360));
}

bool dig_grenade::update(dig_stage& stage)
{
    if (++steps_ >= kFuseSteps) {
        explode(stage);
        return false;
    }
    moveSideways(stage);
    moveUpOrDown(stage);
    velocity_.y += kGravity;
    rotation_ += velocity_.x * kSpin;
    return true;
}

void dig_grenade::moveSideways(const dig_stage& stage)
{
    const int ahead = cellOf(position_.x + velocity_.x + std::copysign(kRadius, velocity_.x));
    if (ahead == cellOf(position_.x) || stage.isSpace(ahead, cellOf(position_.y))) {
        position_.x += velocity_.x;
        return;
    }
    position_.x = againstEdge(position_.x, velocity_.x);
    velocity_.x *= kWallBounce;
    steps_ = std::max(steps_, kStepsAfterBounce);
}

void dig_grenade::moveUpOrDown(const dig_stage& stage)
{
    const int ahead = cellOf(position_.y + velocity_.y + std::copysign(kRadius, velocity_.y));
    if (ahead == cellOf(position_.y) || stage.isSpace(cellOf(position_.x), ahead)) {
        position_.y += velocity_.y;
        return;
    }
    const bool lands = velocity_.y > 0;
    position_.y = againstEdge(position_.y, velocity_.y);
    velocity_.y = lands ? 0 : velocity_.y * kCeilingBounce;
    steps_ = std::max(steps_, lands ? kStepsAfterLanding : kStepsAfterBounce);
}

void dig_grenade::explode(dig_stage& stage) const
{
    const Cell centre = Cell::of(position_);
    stage.digBlockList(DIG_TYPE::Grenade, kBlastPower, param_, centre.x, centre.y, 1);
    for (const Cell step : kNeighbours)
        stage.digBlockList(DIG_TYPE::Hand, kBlastPower, param_, centre.x + step.x, centre.y + step.y, 1);
}

void dig_grenade::render(float cameraDepth) const
{
    const int phase = steps_ / 2 % (2 * kLastFrame + 1);
    drawFrame(kLastFrame - std::abs(kLastFrame - phase), kFramesPerRow, kScale, cameraDepth);
}

} // namespace velorn

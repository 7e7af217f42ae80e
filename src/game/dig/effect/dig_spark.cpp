/*
 * Throws a fan of streaks from the effect's place towards a target. setTarget() fixes the speeds
 * and starting places, update() adds a slight fall, and render() takes both the length and the
 * angle of a streak from its current speed.
 */
#include "game/dig/effect/dig_spark.h"

#include <cmath>

namespace velorn {
namespace {

using engine::Point;

constexpr int kLifetime = 12;
constexpr Point kTopSpeed{0.4f, 0.5f};
constexpr float kTopSidewaysSpeed = 0.2f;
constexpr float kDamping = 0.4f;
constexpr float kHeadStart = 5;
constexpr float kGravity = 0.001f;
/// A spark is as long as the way that it goes in this many steps, times its row's scale.
constexpr float kStretch = 12;

} // namespace

void dig_spark::setTarget(Point target)
{
    const Point way = target - origin_;
    // Without a target, or with one on the origin itself, there is no direction to take and the
    // division would be by zero. Otherwise a way of (3, 4) gives the heading (0.6, 0.8).
    const Point heading = target == kNoTarget || way == Point{} ? Point{0, -1} : way / way.length();
    for (Spark& spark : sparks_) {
        const Point forwards{heading.x * randomShare() * kTopSpeed.x, heading.y * randomShare() * kTopSpeed.y};
        const Point sideways = Point{-heading.y, heading.x} * (randomSwing() * kTopSidewaysSpeed);
        spark.velocity = (forwards + sideways) * kDamping;
        spark.position = position_ + spark.velocity * kHeadStart;
    }
}

bool dig_spark::update()
{
    for (Spark& spark : sparks_) {
        spark.velocity.y += kGravity;
        spark.position += spark.velocity;
    }
    return growOlder(kLifetime);
}

void dig_spark::render(float depth) const
{
    if (!picture_.texture)
        return;
    const engine::Rect source = picture_.texture->bounds();
    for (const Spark& spark : sparks_) {
        // The anchor is at the front end, so the streak trails behind its position. The angle is
        // turned from radians into degrees.
        draw({.source = source,
              .at = fieldPoint(spark.position, depth),
              .size = {spark.velocity.length() * kStretch * param_.scale * kCellSize, source.height},
              .rotation = std::atan2(spark.velocity.y, spark.velocity.x) / engine::radians(1),
              .anchor = {1, 0.5f}});
    }
}

} // namespace velorn

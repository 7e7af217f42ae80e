#include "engine/action/actions.h"
#include "engine/scene/node.h"

#include <cmath>

namespace engine::action {
namespace {

using Apply = std::function<void(Node&, float share)>;

/// An action that looks at its node when it begins, and from that makes the function that changes it.
class Change final : public Action {
public:
    using Prepare = std::function<Apply(const Node&)>;

    Change(float seconds, Prepare prepare) : Action(seconds), prepare_(std::move(prepare)) {}

    void begin(Run& run) override { apply_ = std::make_shared<Apply>(prepare_(run.node)); }

    void seek(Run& run, double seconds) override
    {
        // Held here because the function may begin this action again, which replaces it.
        const auto apply = apply_;
        (*apply)(run.node, duration() > 0 ? static_cast<float>(seconds) / duration() : 1);
    }

private:
    Prepare prepare_;
    std::shared_ptr<Apply> apply_;
};

Ref<Action> change(float seconds, Change::Prepare prepare)
{
    return makeRef<Change>(seconds, std::move(prepare));
}

/// Moves by `offset` in `jumps` hops, on top of whatever else moves the node.
Apply travel(Point start, Point offset, float height = 0, int jumps = 0)
{
    return [=, last = start](Node& node, float share) mutable {
        start += node.position() - last;
        const float hop = std::fmod(share * static_cast<float>(jumps), 1.0f);
        last = start + offset * share + Point{0, height * 4 * hop * (1 - hop)};
        node.setPosition(last);
    };
}

Apply rescale(const Node& from, float x, float y)
{
    return [x, y, startX = from.scaleX(), startY = from.scaleY()](Node& node, float share) {
        node.setScale(std::lerp(startX, x, share), std::lerp(startY, y, share));
    };
}

Apply turn(float start, float degrees)
{
    return [=](Node& node, float share) { node.setRotation(start + degrees * share); };
}

Apply fade(int from, int to)
{
    return [=](Node& node, float share) { node.setOpacity(from + std::lround(static_cast<float>(to - from) * share)); };
}

} // namespace

Ref<Action> moveTo(float seconds, Point position)
{
    return change(seconds, [=](const Node& from) {
        return [=, start = from.position()](Node& node, float share) {
            node.setPosition({std::lerp(start.x, position.x, share), std::lerp(start.y, position.y, share)});
        };
    });
}

Ref<Action> moveBy(float seconds, Point offset)
{
    return change(seconds, [=](const Node& from) { return travel(from.position(), offset); });
}

Ref<Action> jumpTo(float seconds, Point position, float height, int jumps)
{
    return change(seconds,
                  [=](const Node& from) { return travel(from.position(), position - from.position(), height, jumps); });
}

Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps)
{
    return change(seconds, [=](const Node& from) { return travel(from.position(), offset, height, jumps); });
}

Ref<Action> scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float x, float y)
{
    return change(seconds, [=](const Node& from) { return rescale(from, x, y); });
}

Ref<Action> scaleBy(float seconds, float factor)
{
    return change(seconds,
                  [=](const Node& from) { return rescale(from, from.scaleX() * factor, from.scaleY() * factor); });
}

Ref<Action> rotateTo(float seconds, float degrees)
{
    return change(seconds, [=](const Node& from) {
        return turn(from.rotation(), std::remainder(degrees - from.rotation(), 360.0f));
    });
}

Ref<Action> rotateBy(float seconds, float degrees)
{
    return change(seconds, [=](const Node& from) { return turn(from.rotation(), degrees); });
}

Ref<Action> fadeTo(float seconds, int opacity)
{
    return change(seconds, [=](const Node& from) { return fade(from.opacity(), opacity); });
}

Ref<Action> fadeIn(float seconds)
{
    return tween(seconds, fade(0, kOpaque));
}

Ref<Action> fadeOut(float seconds)
{
    return tween(seconds, fade(kOpaque, 0));
}

Ref<Action> tintTo(float seconds, Color color)
{
    return change(seconds, [=](const Node& from) {
        return [=, start = from.color()](Node& node, float share) { node.setColor(mix(start, color, share)); };
    });
}

Ref<Action> orbit(float seconds, float fromDegrees, float byDegrees)
{
    return tween(seconds, [=](Node& node, float share) { node.setOrbitAngle(fromDegrees + byDegrees * share); });
}

Ref<Action> tween(float seconds, Apply apply)
{
    return change(seconds, [apply = std::move(apply)](const Node&) { return apply; });
}

Ref<Action> delay(float seconds)
{
    return tween(seconds, [](Node&, float) {});
}

Ref<Action> call(std::function<void()> callback)
{
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Ref<Action> call(std::function<void(Node&)> callback)
{
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

Ref<Action> show()
{
    return call([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide()
{
    return call([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf()
{
    return call([](Node& node) { node.removeFromParent(); });
}

} // namespace engine::action

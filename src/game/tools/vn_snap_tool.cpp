/*
 * Computes positions from shares of the visible area: 0 is the left or lower edge, 1 the right or
 * upper one, 0.5 the middle. The fit methods only compute a point, the deploy methods also set it.
 * Both measure the size with the current scale, so scaling has to come before placing. Widgets are
 * placed by their corner, plain nodes by the given anchor.
 */
#include "game/tools/vn_snap_tool.h"

#include "engine/gui/widget.h"
#include "engine/scene/director.h"
#include "game/platform/vn_device.h"

#include <optional>

namespace velorn {
namespace {

using engine::Point;
using engine::Size;
using PLACE = VnSnapTool::PLACE;

/// The place as shares of the visible width and height.
std::optional<Point> sharesOf(PLACE place)
{
    // Some places have two names, such as Top and TopCentre, and share one position. Values are
    // compared whole, not flag by flag, so a combination missing here has no shares.
    static constexpr std::pair<PLACE, Point> kPlaces[] = {
        {PLACE::Top, {0.5f, 1}},          {PLACE::TopCentre, {0.5f, 1}},   {PLACE::Bottom, {0.5f, 0}},
        {PLACE::BottomCentre, {0.5f, 0}}, {PLACE::Centre, {0.5f, 0.5f}},   {PLACE::Left, {0, 0.5f}},
        {PLACE::LeftMiddle, {0, 0.5f}},   {PLACE::LeftTop, {0, 1}},        {PLACE::LeftBottom, {0, 0}},
        {PLACE::Right, {1, 0.5f}},        {PLACE::RightMiddle, {1, 0.5f}}, {PLACE::RightTop, {1, 1}},
        {PLACE::RightBottom, {1, 0}},
    };
    for (const auto& [known, shares] : kPlaces) {
        if (known == place)
            return shares;
    }
    return std::nullopt;
}

Size scaledSize(const engine::Node& node)
{
    return {node.size().width * node.scaleX(), node.size().height * node.scaleY()};
}

} // namespace

void VnSnapTool::adjustScreen(engine::Node* node)
{
    if (node)
        node->setScale(VnDevice::getScreenScaleWidthFit());
}

Point VnSnapTool::fitWithinScreen(const engine::gui::Widget* widget, PLACE place)
{
    // Without a widget, or with a place that has no name, the answer is a default point.
    return widget ? snapWidgetPositionFitWithinScreen(scaledSize(*widget), place) : Point{};
}

void VnSnapTool::deployWithinScreen(engine::gui::Widget* widget, PLACE place)
{
    if (widget)
        widget->setPosition(fitWithinScreen(widget, place));
}

Point VnSnapTool::fitWithinScreen(const engine::Node* node, PLACE place, Point anchor)
{
    return node ? snapNodePositionFitWithinScreen(scaledSize(*node), place, anchor) : Point{};
}

void VnSnapTool::deployWithinScreen(engine::Node* node, PLACE place, Point anchor)
{
    if (node)
        node->setPosition(fitWithinScreen(node, place, anchor));
}

Point VnSnapTool::snapWidgetPositionFitWithinScreen(Size size, PLACE place)
{
    const std::optional<Point> shares = sharesOf(place);
    if (!shares)
        return {};
    const Size visible = engine::Director::instance().visibleSize();
    // The share applies to the free room, which keeps a fitting widget inside: at 960 x 640 a 200
    // x 100 widget goes to (760, 540) for RightTop and (380, 270) for Centre.
    return {shares->x * (visible.width - size.width), shares->y * (visible.height - size.height)};
}

Point VnSnapTool::snapNodePositionFitWithinScreen(Size size, PLACE place, Point anchor)
{
    const std::optional<Point> shares = sharesOf(place);
    if (!shares)
        return {};
    // Along a centre line the anchor counts the other way round. The screens' own offsets allow for that.
    const auto along = [](float share, float visible, float length, float anchorShare) {
        // The offset moves the anchor point so that the node's edge meets the screen's edge. With
        // length 200 and anchor 0.5 on a width of 960, share 0 gives 100 and share 1 gives 960 -
        // 100 = 860.
        const float offset = (anchorShare - share) * length;
        // Only the middle flips the sign: share 0.5 with anchor 0 gives 480 + 100 = 580, while
        // anchor 0.5 gives exactly 480. The comparison is exact because the shares are literals
        // from the table.
        return share * visible + (share == 0.5f ? -offset : offset);
    };
    const Size visible = engine::Director::instance().visibleSize();
    return {along(shares->x, visible.width, size.width, anchor.x),
            along(shares->y, visible.height, size.height, anchor.y)};
}

engine::gui::Widget* VnSnapTool::snap(engine::gui::Widget* widget, PLACE place)
{
    // Scale first: the position is worked out from the scaled size, so the other order would place
    // the widget by its old extent.
    adjustScreen(widget);
    deployWithinScreen(widget, place);
    return widget;
}

} // namespace velorn

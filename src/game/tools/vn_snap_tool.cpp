#include "game/tools/vn_snap_tool.h"

#include "engine/gui/widget.h"
#include "game/platform/vn_device.h"

#include <optional>

namespace velorn {
namespace {

using engine::Point;

/// A place as shares of the screen's width and height.
struct Spot {
    int flags;
    Point share;
};

constexpr Spot kSpots[] = {{1, {0.5f, 1}},  {5, {0.5f, 1}},  {2, {0.5f, 0}}, {6, {0.5f, 0}}, {4, {0.5f, 0.5f}},
                           {8, {0, 0.5f}},  {12, {0, 0.5f}}, {9, {0, 1}},    {10, {0, 0}},   {16, {1, 0.5f}},
                           {20, {1, 0.5f}}, {17, {1, 1}},    {18, {1, 0}}};

std::optional<Point> shareOf(VnSnapTool::PLACE place)
{
    for (const Spot& spot : kSpots) {
        if (spot.flags == static_cast<int>(place))
            return spot.share;
    }
    return std::nullopt;
}

/// On an axis where the node is centred, its anchor counts from the far side.
float positionOnAxis(float share, float screen, float length, float anchor)
{
    return share * screen + (share == 0.5f ? share - anchor : anchor - share) * length;
}

engine::Size scaledSize(const engine::Node& node)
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
    const auto share = shareOf(place);
    if (!widget || !share)
        return {};
    const engine::Size screen = VnDevice::getVisibleSize();
    const engine::Size size = scaledSize(*widget);
    return {share->x * (screen.width - size.width), share->y * (screen.height - size.height)};
}

void VnSnapTool::deployWithinScreen(engine::gui::Widget* widget, PLACE place)
{
    if (widget)
        widget->setPosition(fitWithinScreen(widget, place));
}

Point VnSnapTool::fitWithinScreen(const engine::Node* node, PLACE place, Point anchor)
{
    const auto share = shareOf(place);
    if (!node || !share)
        return {};
    const engine::Size screen = VnDevice::getVisibleSize();
    const engine::Size size = scaledSize(*node);
    return {positionOnAxis(share->x, screen.width, size.width, anchor.x),
            positionOnAxis(share->y, screen.height, size.height, anchor.y)};
}

void VnSnapTool::deployWithinScreen(engine::Node* node, PLACE place, Point anchor)
{
    if (node)
        node->setPosition(fitWithinScreen(node, place, anchor));
}

engine::gui::Widget* VnSnapTool::snap(engine::gui::Widget* widget, PLACE place)
{
    adjustScreen(widget);
    deployWithinScreen(widget, place);
    return widget;
}

} // namespace velorn

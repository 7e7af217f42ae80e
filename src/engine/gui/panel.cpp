/*
 * Lines up child widgets and draws a panel's background and contents. lengthOf and lineUp measure
 * a widget by the same room, margins included, so a list can size its content with one and fill it
 * with the other.
 */
#include "engine/gui/panel.h"

#include "engine/render/graphics.h"

namespace engine::gui {
namespace {

/// The room that a widget takes in a line. Its scale does not count, so that an animation leaves its neighbours alone.
Size roomOf(const Widget& widget)
{
    const Margin& margin = widget.margin();
    return {margin.left + widget.size().width + margin.right, margin.top + widget.size().height + margin.bottom};
}

float shareOf(Gravity gravity)
{
    return gravity == Gravity::Centre ? 0.5f : gravity == Gravity::End ? 1.0f : 0.0f;
}

} // namespace

void Panel::arrange()
{
    if (flow_ != Flow::None)
        lineUp({flow_}, childWidgets(), size());
}

float Panel::lengthOf(const Line& line, const std::vector<Widget*>& widgets)
{
    // Starting at minus one gap cancels the one added for the first widget: three of 100 with a
    // gap of 10 give 320.
    float length = widgets.empty() ? 0 : -line.gap;
    for (const Widget* widget : widgets)
        length += line.gap + (line.flow == Flow::Row ? roomOf(*widget).width : roomOf(*widget).height);
    return length;
}

// The pen moves along the line, while gravity shares out the spare room across it. Since y grows
// upwards, heights are counted from the top and subtracted: in an area 100 high, a widget 20 high
// with a top margin of 5 and a centred anchor lands at 85.
void Panel::lineUp(const Line& line, const std::vector<Widget*>& widgets, Size area)
{
    float pen = 0;
    for (Widget* widget : widgets) {
        const Size room = roomOf(*widget);
        const float across = shareOf(widget->gravity() == Gravity::Inherited ? line.gravity : widget->gravity());
        const bool inRow = line.flow == Flow::Row;
        const float left = inRow ? pen : (area.width - room.width) * across;
        const float fromTop = inRow ? (area.height - room.height) * across : pen;
        widget->setPosition(
            {left + widget->margin().left + widget->anchor().x * widget->size().width,
             area.height - fromTop - widget->margin().top - (1 - widget->anchor().y) * widget->size().height});
        pen += line.gap + (inRow ? room.width : room.height);
    }
}

void Panel::drawTree()
{
    if (const Color fill = backgroundColor_ * shownColor(); fill.a > 0)
        Graphics::instance().fillRect(localBounds(), fill);
    background_.draw(localBounds(), shownColor());

    // Lives until the function returns, so it cuts off the children but not the background drawn
    // before it.
    std::optional<ScissorScope> scissor;
    if (clips_)
        scissor.emplace(localBounds());
    drawChildren();
}

void Panel::drawChildren()
{
    drawWithChildren();
}

} // namespace engine::gui

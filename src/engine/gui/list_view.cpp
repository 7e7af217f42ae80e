/*
 * Lines up the items of a scrolling list, sizes its content to fit them, and turns a tap's
 * position into an item index.
 */
#include "engine/gui/list_view.h"

#include <algorithm>

namespace engine::gui {

Widget* ListView::addModelItem()
{
    Widget* item = model_ ? model_->clone() : nullptr;
    addItem(item);
    return item;
}

Widget* ListView::item(int index) const
{
    const std::vector<Widget*> all = items();
    return index >= 0 && index < std::ssize(all) ? all[static_cast<std::size_t>(index)] : nullptr;
}

void ListView::arrange()
{
    const std::vector<Widget*> all = items();
    line_.flow = direction() == ScrollDirection::Horizontal ? Flow::Row : Flow::Column;
    Size inner = size();
    // A reference into `inner`, so the next line changes the size itself. Items 300 long in a view
    // of 400 give 400, never less than the view.
    float& length = line_.flow == Flow::Row ? inner.width : inner.height;
    length = std::max(length, lengthOf(line_, all));
    setInnerSize(inner);
    lineUp(line_, all, inner);
}

void ListView::tapped(const Touch& touch)
{
    const std::vector<Widget*> all = items();
    const Point point = toLocal(touch.location);
    const auto hit = std::ranges::find_if(all, [&](const Widget* item) { return item->bounds().contains(point); });
    // The listener is copied, so it may replace itself while it runs.
    if (const auto listener = itemListener_; listener && hit != all.end())
        listener(static_cast<int>(hit - all.begin()));
}

} // namespace engine::gui

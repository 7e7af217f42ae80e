#pragma once

#include "engine/gui/widget.h"

#include <algorithm>
#include <string>

// What the source files of VnWidgetFactory share.

namespace velorn {

/// Scales and places a widget so that it covers a rectangle of its parent-to-be.
template <class Kind>
Kind* fitted(Kind* widget, engine::Rect box)
{
    if (!widget)
        return nullptr;
    if (const engine::Size own = widget->size(); own.width > 0 && own.height > 0)
        widget->setScale(box.width / own.width, box.height / own.height);
    widget->setPosition({box.x + widget->anchor().x * box.width, box.y + widget->anchor().y * box.height});
    return widget;
}

/// The same for the whole of `holder`; without one the widget stays as it is.
template <class Kind>
Kind* fitted(Kind* widget, const engine::gui::Widget* holder)
{
    return holder ? fitted(widget, holder->localBounds()) : widget;
}

inline constexpr int kMostCritStars = 10;

/// A critical rate as the player sees it.
inline int critStars(double crit)
{
    return static_cast<int>(std::min(crit * kMostCritStars, double{kMostCritStars}));
}

/// The same as a row of full and empty stars.
inline std::string critStarText(double crit)
{
    std::string text;
    for (int star = 0; star < kMostCritStars; ++star)
        text += star < critStars(crit) ? "★" : "☆";
    return text;
}

} // namespace velorn

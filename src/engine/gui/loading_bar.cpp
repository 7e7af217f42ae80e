/*
 * Draws a picture up to a percentage of the widget's width.
 */
#include "engine/gui/loading_bar.h"

#include <algorithm>

namespace engine::gui {

void LoadingBar::setPicture(std::string_view file)
{
    picture_.load(file);
    if (size() == Size{})
        setSize(picture_.size());
}

void LoadingBar::setPercent(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
}

void LoadingBar::draw()
{
    const auto filledPart = [this](Rect whole) {
        const float width = whole.width * static_cast<float>(percent_) / 100;
        return Rect{reversed_ ? whole.right() - width : whole.x, whole.y, width, whole.height};
    };
    Picture shown = picture_;
    // At 25 percent, an unsliced picture shows a quarter of its source in a quarter of the width;
    // a sliced one keeps its whole source, borders included.
    if (!shown.slice)
        shown.source = filledPart(shown.source);
    shown.draw(filledPart(localBounds()), shownColor());
}

} // namespace engine::gui

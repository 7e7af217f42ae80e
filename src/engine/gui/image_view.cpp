/*
 * Draws one picture into the widget, whose size follows the picture until setSize() fixes it.
 */
#include "engine/gui/image_view.h"

#include <algorithm>

namespace engine::gui {

void ImageView::setPicture(std::string_view file)
{
    picture_.load(file);
    setPictureRect(picture_.source);
}

void ImageView::setPictureRect(Rect pixels)
{
    picture_.source = pixels;
    if (!sized_)
        adaptSize();
}

void ImageView::setSize(Size size)
{
    sized_ = true;
    Widget::setSize(size);
}

void ImageView::adaptSize()
{
    // The qualified call below matters: the override would set the flag again and end the
    // following.
    sized_ = false;
    Widget::setSize(picture_.size());
}

void ImageView::setFlipped(bool x, bool y)
{
    picture_.flipX = x;
    picture_.flipY = y;
}

void ImageView::draw()
{
    Rect place = localBounds();
    if (const Size natural = picture_.size(); keepsShape_ && natural.width > 0 && natural.height > 0) {
        // The smaller ratio wins: a 100 x 50 picture in a 200 x 200 widget is drawn 200 x 100,
        // centred.
        const Size fitted = natural * std::min(place.width / natural.width, place.height / natural.height);
        place = Rect::of(place.centre() - fitted.centre(), fitted);
    }
    picture_.draw(place, shownColor());
}

} // namespace engine::gui

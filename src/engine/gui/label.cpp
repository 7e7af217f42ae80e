/*
 * Sends each change of text, look or box through textChanged(), which refits the caption and
 * derives the widget's size from it.
 */
#include "engine/gui/label.h"

namespace engine::gui {

Label::Label(std::string_view text, float fontSize)
{
    look_.fontSize = fontSize;
    setText(text);
}

void Label::setLook(TextLook look)
{
    look_ = std::move(look);
    textChanged();
}

void Label::setFontSize(float points)
{
    look_.fontSize = points;
    textChanged();
}

void Label::setAlignment(Align horizontal, Align vertical)
{
    look_.horizontal = horizontal;
    look_.vertical = vertical;
    textChanged();
}

void Label::setSize(Size box)
{
    box_ = box;
    textChanged();
}

void Label::textChanged()
{
    caption_.set(shownText(), look_, box_);
    // The caption has to be set by now, as textSize() measures it. A 200 x 0 box gives a width of
    // 200 and the height of the text.
    Widget::setSize(
        {box_.width > 0 ? box_.width : textSize().width, box_.height > 0 ? box_.height : textSize().height});
}

void Label::draw()
{
    caption_.draw(localBounds(), shownColor());
}

} // namespace engine::gui

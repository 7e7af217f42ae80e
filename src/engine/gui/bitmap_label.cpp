/*
 * Shows the widget's text through a glyph node, refitting scale and size whenever the text, font
 * or width limit changes.
 */
#include "engine/gui/bitmap_label.h"

namespace engine::gui {

BitmapLabel::BitmapLabel(const BitmapLabel& other) : TextWidget(other), maxWidth_(other.maxWidth_)
{
    glyphs_.setFont(other.glyphs_.font());
    BitmapLabel::textChanged();
}

void BitmapLabel::setFont(std::string_view file)
{
    glyphs_.setFont(BitmapFont::load(file));
    textChanged();
}

void BitmapLabel::setMaxWidth(float width)
{
    maxWidth_ = width;
    textChanged();
}

void BitmapLabel::textChanged()
{
    glyphs_.setText(text());
    const float width = glyphs_.size().width;
    // A text 300 wide under a limit of 200 is scaled by 2/3; a narrower one stays at 1.
    glyphs_.setScale(maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1);
    setSize(glyphs_.size() * glyphs_.scaleX());
}

} // namespace engine::gui

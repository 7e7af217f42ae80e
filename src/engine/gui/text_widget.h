#pragma once

#include "engine/gui/widget.h"

namespace engine::gui {

/// What every kind of label has in common.
class TextWidget : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text)
    {
        text_ = text;
        textChanged();
    }

protected:
    TextWidget() : Widget(Origin::Anchor) {}
    TextWidget(const TextWidget&) = default;

    virtual void textChanged() = 0;

    /// Draws a node that is not part of the tree at the widget's centre, in the widget's colour.
    void drawGlyphs(Node& glyphs) const
    {
        const Color color = shownColor();
        glyphs.setPosition(localBounds().centre());
        glyphs.setColor(color);
        glyphs.setOpacity(color.a);
        glyphs.visit();
    }

private:
    std::string text_;
};

} // namespace engine::gui

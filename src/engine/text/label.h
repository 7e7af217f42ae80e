#pragma once

#include "engine/text/text_layout.h"
#include "engine/text/text_node.h"

namespace engine {

class Font;

/// Text in a TrueType font, in the node's colour. With a font that cannot be loaded it shows nothing.
class Label : public TextNode {
public:
    struct Style {
        std::string font;
        int size = 24;
        /// Lines wrap at the width. A side of 0 follows the text; text that is too tall overflows rather than being
        /// cut.
        Size area;
        TextAlignment alignment = TextAlignment::Left;
        VerticalAlignment verticalAlignment = VerticalAlignment::Top;
        /// Uses a smaller size when the text would be taller than the area.
        bool shrinksToFit = false;
        /// In points. The outline adds nothing to the size, and takes the node's opacity but not its colour.
        int outlineWidth = 0;
        Color outlineColor = kBlack;

        bool operator==(const Style&) const = default;
    };

    Label() = default;
    Label(std::string_view text, Style style);
    Label(std::string_view text, std::string font, int size) : Label(text, Style{std::move(font), size}) {}

    const Style& style() const { return style_; }
    void setStyle(Style style);
    void setFontSize(int size);
    void setAlignment(TextAlignment alignment, VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    void setOutline(int width, Color color);

    /// The room that the lines take, whatever the area.
    Size textSize() const;
    const std::vector<TextLine>& lines() const { return lines_; }

    void draw() override;

protected:
    void layOut() override;

private:
    void breakAt(int size);
    int margin() const;
    void rasterise();

    Style style_;
    Font* font_ = nullptr;
    /// The style's size, unless the text was shrunk.
    int shownSize_ = 0;
    std::vector<TextLine> lines_;
    /// Like the text's own texture, made when the label is first drawn.
    Ref<Texture> outline_;
};

} // namespace engine

#pragma once

#include "engine/text/bitmap_font.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_node.h"

namespace engine {

/// Text in a bitmap font. Characters that the font lacks are left out.
class BitmapLabel : public TextNode {
public:
    BitmapLabel() = default;
    BitmapLabel(std::string_view text, std::string_view fontFile);

    BitmapFont* font() const { return font_; }
    void setFont(BitmapFont* font);
    /// Lines wrap at this width; 0 for never.
    void setMaxWidth(float width);
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void draw() override;

protected:
    void layOut() override;

private:
    Ref<BitmapFont> font_;
    float maxWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    std::vector<TextLine> lines_;
};

} // namespace engine

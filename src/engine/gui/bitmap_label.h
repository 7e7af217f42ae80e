#pragma once

#include "engine/gui/text_widget.h"
#include "engine/text/bitmap_label.h"

namespace engine::gui {

/// A text in a bitmap font. It is as large as its text, and shrinks evenly to stay within a width when it has one.
class BitmapLabel : public TextWidget {
public:
    BitmapLabel() = default;
    BitmapLabel(const BitmapLabel& other);

    void setFont(std::string_view file);
    /// 0 sets no limit.
    void setMaxWidth(float width);

protected:
    Widget* copy() const override { return make<BitmapLabel>(*this); }
    void draw() override { drawGlyphs(glyphs_); }
    void textChanged() override;

private:
    float maxWidth_ = 0;
    engine::BitmapLabel glyphs_;
};

} // namespace engine::gui

#pragma once

#include "engine/gui/text_widget.h"
#include "engine/text/atlas_label.h"

namespace engine::gui {

/// A text drawn from a picture of equal cells, one for each character from `first` on. A character without a cell
/// leaves a gap.
class AtlasLabel : public TextWidget {
public:
    AtlasLabel() = default;
    AtlasLabel(const AtlasLabel& other);

    void setAtlas(std::string_view file, Size cell, char first = '0');

protected:
    Widget* copy() const override { return make<AtlasLabel>(*this); }
    void draw() override { drawGlyphs(glyphs_); }
    void textChanged() override;

private:
    engine::AtlasLabel glyphs_;
};

} // namespace engine::gui

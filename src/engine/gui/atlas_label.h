#pragma once

#include "engine/gui/picture.h"
#include "engine/gui/text_widget.h"

namespace engine::gui {

/// A text drawn from a picture of equal cells, one for each character from `first` on, row by row. A character without
/// a cell leaves a gap.
class AtlasLabel : public TextWidget {
public:
    AtlasLabel() = default;
    AtlasLabel(const AtlasLabel&) = default;

    void setAtlas(std::string_view file, Size cell, char first = '0');

protected:
    Widget* copy() const override { return make<AtlasLabel>(*this); }
    void draw() override;
    void textChanged() override;

private:
    Picture picture_;
    Size cell_;
    char first_ = '0';
};

} // namespace engine::gui

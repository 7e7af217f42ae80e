#include "engine/gui/atlas_label.h"

#include "engine/render/graphics.h"

namespace engine::gui {

void AtlasLabel::setAtlas(std::string_view file, Size cell, char first)
{
    picture_.load(file);
    cell_ = cell;
    first_ = first;
    textChanged();
}

void AtlasLabel::textChanged()
{
    setSize({cell_.width * static_cast<float>(text().size()), cell_.height});
}

void AtlasLabel::draw()
{
    if (cell_.width < 1 || cell_.height < 1)
        return;
    const auto columns = static_cast<int>(picture_.size().width / cell_.width);
    const auto rows = static_cast<int>(picture_.size().height / cell_.height);
    const Color color = shownColor();

    Point pen = localBounds().origin();
    for (const char character : text()) {
        const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(first_);
        if (index >= 0 && index < columns * rows) {
            const int row = index / columns;
            const Point corner{static_cast<float>(index % columns) * cell_.width, static_cast<float>(row) * cell_.height};
            Graphics::instance().drawQuad(picture_.material, Rect::of(pen, cell_), Rect::of(corner, cell_), color);
        }
        pen.x += cell_.width;
    }
}

} // namespace engine::gui

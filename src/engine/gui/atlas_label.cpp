/*
 * Keeps a glyph node in step with the widget's text and makes the widget as large as the glyphs.
 */
#include "engine/gui/atlas_label.h"

#include "engine/render/texture_cache.h"

namespace engine::gui {

AtlasLabel::AtlasLabel(const AtlasLabel& other) : TextWidget(other)
{
    // The copy gets glyphs of its own, rebuilt on the same texture.
    glyphs_.setAtlas(other.glyphs_.texture(), other.glyphs_.cell(), other.glyphs_.firstCharacter());
    glyphs_.setText(text());
}

void AtlasLabel::setAtlas(std::string_view file, Size cell, char first)
{
    glyphs_.setAtlas(TextureCache::instance().load(file), cell, first);
    textChanged();
}

void AtlasLabel::textChanged()
{
    glyphs_.setText(text());
    setSize(glyphs_.size());
}

} // namespace engine::gui

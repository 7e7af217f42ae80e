#pragma once

#include "engine/render/texture.h"

#include <string_view>
#include <unordered_map>

namespace engine {

/// Characters cut from a picture, described by a JSON file:
///
///     {"picture": file beside it, "line_height": 40, "glyphs": {"A": [x, y, width, height, dx, dy, advance]}}
///
/// (dx, dy) leads from the pen at the top of the line to the glyph's top left, with y pointing down.
class BitmapFont final : public Object {
public:
    struct Glyph {
        Rect source;
        Point offset;
        float advance = 0;
    };

    /// Reports a miss and answers none when the file or its picture is absent or damaged.
    static Ref<BitmapFont> load(std::string_view file);

    Texture* texture() const { return texture_; }
    float lineHeight() const { return lineHeight_; }
    /// None when the font lacks the character.
    const Glyph* find(char32_t character) const;

private:
    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine

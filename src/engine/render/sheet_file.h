#pragma once

#include "engine/base/value.h"
#include "engine/render/texture.h"

#include <optional>
#include <string_view>

namespace engine {

/// A JSON file that describes the parts of the picture that it names: a sprite sheet or a bitmap font.
struct SheetFile {
    /// Reports a miss and answers none when the file or its picture is absent or damaged.
    static std::optional<SheetFile> load(std::string_view file);

    Value description;
    Ref<Texture> texture;
};

/// The first four numbers of an array.
Rect rectFrom(const Value& numbers);

} // namespace engine

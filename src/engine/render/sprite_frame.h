#pragma once

#include "engine/render/texture.h"

namespace engine {

/// One picture of a sheet.
struct SpriteFrame final : Object {
    SpriteFrame(Texture* sheet, Rect part) : texture(sheet), rect(part) {}

    Ref<Texture> texture;
    Rect rect;
};

} // namespace engine

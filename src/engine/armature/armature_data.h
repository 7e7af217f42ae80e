#pragma once

#include "engine/action/timeline.h"
#include "engine/render/material.h"

#include <memory>
#include <string_view>

namespace engine {

/// How a bone stands and looks while no movement says otherwise.
struct BoneData {
    std::string name;
    /// The number of an earlier bone; none for the root.
    std::optional<std::size_t> parent;
    int z = 0;

    Point position;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    Color color = kWhite;
    bool visible = true;

    /// Without a texture the bone only carries others.
    Material material;
    /// Where the picture goes in the bone's space, and the part of the texture that is shown.
    Rect place;
    Rect source;
};

/// The content of one armature file, shared by all the armatures made from it.
struct ArmatureData {
    /// None when the stored form is damaged.
    static std::shared_ptr<const ArmatureData> read(const Value& stored);

    const Timeline* findMovement(std::string_view movementName) const;

    std::string name;
    /// In reading order, so the root comes first.
    std::vector<BoneData> bones;
    std::vector<Timeline> movements;
};

} // namespace engine

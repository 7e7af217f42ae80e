#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

#include <string>

namespace engine {

struct BoneData;
struct Track;

/// A joint of an Armature, with its origin at the joint. It carries a picture, other bones, or both. Its place and
/// look belong to the movement that is playing.
class Bone final : public Node {
public:
    explicit Bone(const BoneData& data);

    const std::string& name() const;
    /// Keeps the bone and those below it out of sight, whatever the movement says.
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isHidden() const { return hidden_; }
    /// Shows a node at the joint in place of the bone's own picture; none brings the picture back.
    void setDisplay(Node* display);

    Rect localBounds() const override;
    void visit() override;

private:
    friend class Armature;

    void rest();
    void pose(const Track& track, float time);
    void draw() override;

    const BoneData& data_;
    Material material_;
    Color tint_;
    Ref<Node> display_;
    bool hidden_ = false;
};

} // namespace engine

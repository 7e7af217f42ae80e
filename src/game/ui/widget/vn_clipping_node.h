#pragma once

#include "engine/scene/node.h"

namespace velorn {

/// A node that can cut what it draws to the upright rectangle of its position and size, whatever its anchor, scale and
/// rotation. One inside another shows the overlap of the two.
class VnClippingNode : public engine::Node {
public:
    static VnClippingNode* create() { return engine::make<VnClippingNode>(); }

    /// Off at first.
    void setClippingEnabled(bool enabled) { clips_ = enabled; }

    void visit() override;

private:
    bool clips_ = false;
};

} // namespace velorn

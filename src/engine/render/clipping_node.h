#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only inside its content rectangle, and inside whatever clips the node itself.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Size size = {}) { setSize(size); }

    void visit() override;
};

} // namespace engine

#include "engine/render/clipping_node.h"

#include "engine/render/graphics.h"

namespace engine {

void ClippingNode::drawTree()
{
    const ScissorScope clip(Rect::of({}, contentSize()));
    Node::drawTree();
}

} // namespace engine

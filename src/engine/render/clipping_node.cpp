/*
 * Draws only visible nodes, setting their transform before the clip because ScissorScope maps its
 * rectangle through the current transform.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/graphics.h"

namespace engine {

void ClippingNode::visit()
{
    if (!isVisible())
        return;
    const DrawTransformScope ownSpace(toParent());
    const ScissorScope clip(Rect::of({}, size()));
    drawWithChildren();
}

} // namespace engine

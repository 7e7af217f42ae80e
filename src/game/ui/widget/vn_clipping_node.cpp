#include "game/ui/widget/vn_clipping_node.h"

#include "engine/render/graphics.h"

namespace velorn {

void VnClippingNode::visit()
{
    if (!clips_ || !isVisible()) {
        Node::visit();
        return;
    }
    engine::Graphics& graphics = engine::Graphics::instance();
    const std::optional<engine::Rect> outer = graphics.scissor();
    const auto own = engine::Rect::of(parent() ? parent()->toWorld(position()) : position(), size());
    // A node that lies wholly outside the outer box leaves that box in force.
    if (!outer || outer->intersects(own))
        graphics.setScissor(outer ? outer->intersection(own) : own);
    Node::visit();
    graphics.setScissor(outer);
}

} // namespace velorn

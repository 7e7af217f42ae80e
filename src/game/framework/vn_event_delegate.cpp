#include "game/framework/vn_event_delegate.h"

#include "engine/scene/node.h"

namespace velorn {

void VnEventDelegate::tellChildren(const engine::Node& parent, void (VnEventDelegate::*event)())
{
    // A copy, because a handler may add and remove children.
    for (engine::Node* child : std::vector(parent.children())) {
        if (auto* delegate = dynamic_cast<VnEventDelegate*>(child))
            (delegate->*event)();
    }
}

} // namespace velorn

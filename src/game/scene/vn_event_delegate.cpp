#include "game/scene/vn_event_delegate.h"

#include "engine/scene/node.h"

namespace velorn {

void VnEventDelegate::tellChildren(const engine::Node& parent, void (VnEventDelegate::*event)())
{
    // A copy, because a handler may add and remove children.
    const std::vector<engine::Ref<engine::Node>> children = parent.children();
    for (engine::Node* child : children) {
        if (auto* delegate = dynamic_cast<VnEventDelegate*>(child))
            (delegate->*event)();
    }
}

} // namespace velorn

/*
 * Shows one choice through one or two child nodes, centred in the item, and calls a handler on
 * activation. The children list keeps both looks alive; normal_ and selected_ own nothing.
 */
#include "engine/scene/menu_item.h"

namespace engine {

MenuItem::MenuItem(Node* normal, Node* selected, Handler handler)
    : normal_(normal), selected_(selected), handler_(std::move(handler))
{
    Node::setAnchor(kCentreAnchor);
    Node::setSize(normal ? normal->size() : Size{});
    setSharesColor(true);
    setSharesOpacity(true);
    for (Node* look : {normal, selected}) {
        if (look) {
            look->setAnchor(kCentreAnchor);
            look->setPosition(size().centre());
            addChild(look);
        }
    }
    setSelected(false);
}

void MenuItem::setSelected(bool selected)
{
    constexpr float kPressedScale = 1.1f;
    if (selected_)
        selected_->setVisible(selected);
    // Two looks swap places. A lone normal look stays visible and is scaled to 1.1 instead, and
    // back to exactly 1 on release.
    if (normal_ && selected_)
        normal_->setVisible(!selected);
    else if (normal_)
        normal_->setScale(selected ? kPressedScale : 1);
}

void MenuItem::activate()
{
    if (enabled_ && handler_)
        handler_(*this);
}

} // namespace engine

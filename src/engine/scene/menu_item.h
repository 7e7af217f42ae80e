#pragma once

#include "engine/scene/node.h"

namespace engine {

/// One choice of a Menu, as large as its normal look.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem& item)>;

    /// Without a `selected` look, the normal one grows a little while the item is pressed.
    MenuItem(Node* normal, Node* selected, Handler handler);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setSelected(bool selected);
    void activate();

private:
    Node* normal_;
    Node* selected_;
    Handler handler_;
    bool enabled_ = true;
};

} // namespace engine

#pragma once

#include "engine/scene/node.h"
#include "game/entity/vn_id.h"

namespace velorn {

/// A tile of a VnScrollFrame. Its size centres it in its cell; what it shows are its children.
class VnScrollFrameItem : public engine::Node {
public:
    static VnScrollFrameItem* create() { return engine::make<VnScrollFrameItem>(); }

    VnID id;
};

/// Hears of the touches on a VnScrollFrame's items.
class VnScrollFrameDelegate {
public:
    /// These two frame every touch that begins on an item, whatever becomes of it.
    virtual void touchedItemBegan(VnScrollFrameItem* /*item*/) { scrolled_ = false; }
    virtual void touchedItemEnded(VnScrollFrameItem* /*item*/) {}
    /// A tap.
    virtual void selectedItem(VnScrollFrameItem* /*item*/) {}
    /// A hold, while the finger is still down; its release is then no tap.
    virtual void selectedHoldItem(VnScrollFrameItem* /*item*/) {}
    virtual void didScroll(engine::Point /*offset*/) { scrolled_ = true; }

    /// Whether the list has moved since the last touch began.
    bool hasScrolled() const { return scrolled_; }

protected:
    ~VnScrollFrameDelegate() = default;

private:
    bool scrolled_ = false;
};

} // namespace velorn

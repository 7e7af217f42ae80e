/*
 * Stores touch mode, priority and enabled state for one owner and passes changes on. With layer_
 * set, they go to the engine layer's own methods; without it, the control adds and removes the
 * listener at the dispatcher itself. Priorities come from the nearest layer among the owner's
 * ancestors.
 */
#include "game/ui/touch/vn_touch_control.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/menu.h"

namespace velorn {
namespace {

using engine::TouchMode;

constexpr int kLayerLead = 2;
constexpr int kMenuLead = 1;

} // namespace

// The layer's own operations are called by their qualified names: its overrides would come back here.
VnTouchControl::VnTouchControl(engine::Layer& owner)
    : owner_(owner), listener_(owner), layer_(&owner), priority_(owner.Layer::getTouchPriority()),
      mode_(owner.Layer::getTouchMode()), enabled_(owner.Layer::isTouchEnabled())
{
}

// Leaves layer_ null, which marks an owner that the control must register itself.
VnTouchControl::VnTouchControl(engine::Node& owner, engine::TouchListener& listener)
    : owner_(owner), listener_(listener)
{
}

void VnTouchControl::addTouchPriorityFromParent(TouchMode mode)
{
    deriveFromParent(mode, kLayerLead);
}

void VnTouchControl::setTouchPriorityFromParent(TouchMode mode)
{
    deriveFromParent(mode, 0);
}

// The owner must already be in the tree. Under a layer at -4, addTouchPriorityFromParent gives a
// layer -6 and a menu -5; with no layer above, the base is 0.
void VnTouchControl::deriveFromParent(TouchMode mode, int lead)
{
    const bool isMenu = dynamic_cast<engine::Menu*>(&owner_) != nullptr;
    setTouchMode(isMenu ? TouchMode::OneByOne : mode);
    setTouchPriority(getParentTouchPriority(owner_) - (isMenu ? kMenuLead : lead));
}

void VnTouchControl::setTouchEnabled(bool enabled)
{
    // An unchanged value stops here, so a listener is not added twice. For a non-layer that is not
    // running, only the flag changes.
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    if (layer_)
        layer_->Layer::setTouchEnabled(enabled);
    else if (owner_.isRunning() && enabled)
        registerWithTouchDispatcher();
    else if (owner_.isRunning())
        engine::TouchDispatcher::instance().remove(listener_);
}

bool VnTouchControl::isTouchEnabled() const
{
    return enabled_ && owner_.isVisible();
}

void VnTouchControl::setTouchMode(TouchMode mode)
{
    mode_ = mode;
    if (layer_) {
        layer_->Layer::setTouchMode(mode);
    } else if (enabled_) {
        // Mode and priority are handed over on registration, so a new value needs the listener
        // removed and added again.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void VnTouchControl::setTouchPriority(int priority)
{
    const bool changed = std::exchange(priority_, priority) != priority;
    if (layer_) {
        layer_->Layer::setTouchPriority(priority);
    } else if (changed) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

bool VnTouchControl::touchBegan(const engine::Touch& touch) const
{
    // The touch is converted to the owner's own space, where its rectangle starts at the origin.
    return owner_.isVisible() && !ignoreAnswer_ &&
           engine::Rect::of({}, owner_.size()).contains(owner_.toLocal(touch.location));
}

// The search starts at the parent, so a layer's own priority does not count.
int VnTouchControl::getParentTouchPriority(const engine::Node& node)
{
    for (const engine::Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* layer = dynamic_cast<const engine::Layer*>(above))
            return layer->getTouchPriority();
    }
    return 0;
}

void VnTouchControl::registerWithTouchDispatcher()
{
    // The stored priority is used only for one-by-one touches; the other mode registers with 0.
    engine::TouchDispatcher::instance().add(listener_, {mode_, mode_ == TouchMode::OneByOne ? priority_ : 0});
}

} // namespace velorn

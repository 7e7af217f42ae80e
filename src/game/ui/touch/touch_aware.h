#pragma once

#include "engine/scene/layer.h"
#include "game/ui/touch/vn_touch_control.h"

namespace velorn {

/// An engine layer of any kind whose touch settings go through a VnTouchControl. Which touches it claims is still the
/// layer kind's own affair.
template <class LayerKind>
class TouchRouted : public LayerKind {
public:
    using LayerKind::LayerKind;

    bool isTouchEnabled() const override { return control_.isTouchEnabled(); }
    void setTouchEnabled(bool enabled) override { control_.setTouchEnabled(enabled); }
    engine::TouchMode getTouchMode() const override { return control_.getTouchMode(); }
    void setTouchMode(engine::TouchMode mode) override { control_.setTouchMode(mode); }
    int getTouchPriority() const override { return control_.getTouchPriority(); }
    void setTouchPriority(int priority) override { control_.setTouchPriority(priority); }

    void addTouchPriorityFromParent(engine::TouchMode mode = engine::TouchMode::OneByOne)
    {
        control_.addTouchPriorityFromParent(mode);
    }

    /// Takes touches one by one at a fixed place in the stack of screens and overlays.
    void takeTouchesAt(int priority)
    {
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchPriority(priority);
        setTouchEnabled(true);
    }

protected:
    VnTouchControl& touchControl() { return control_; }

private:
    VnTouchControl control_{*this};
};

/// The same, and it claims every touch that begins in its rectangle while it is visible.
template <class LayerKind>
class TouchAware : public TouchRouted<LayerKind> {
public:
    using TouchRouted<LayerKind>::TouchRouted;

    bool touchBegan(const engine::Touch& touch) override { return this->touchControl().touchBegan(touch); }
};

} // namespace velorn

#pragma once

#include "engine/gui/scroll_view.h"
#include "game/ui/touch/touch_aware.h"

namespace velorn {

/// A scroll view without momentum: its content stays where the finger leaves it.
class VnScrollView : public TouchRouted<engine::ScrollView> {
public:
    static VnScrollView* create(engine::Size viewSize, engine::Node* container = nullptr)
    {
        return engine::makeInitialised<VnScrollView>(&VnScrollView::initWithViewSize, viewSize, container);
    }

    void setTouchPriorityFromParent(engine::TouchMode mode = engine::TouchMode::OneByOne)
    {
        touchControl().setTouchPriorityFromParent(mode);
    }

    void touchEnded(const engine::Touch& touch) override { endTouchInPlace(touch); }

protected:
    /// For a view that coasts on after a drag, as the engine's scroll view does.
    void endTouchCoasting(const engine::Touch& touch) { engine::ScrollView::touchEnded(touch); }
};

} // namespace velorn

#pragma once

#include "engine/gui/widget.h"
#include "engine/scene/layer.h"

#include <optional>

namespace engine::gui {

class ScrollPanel;

/// The layer that holds widget trees and hands touches to them. It claims a touch only when a widget is hit, and
/// follows one finger at a time. Whenever it enters the stage it switches its touches on, one by one.
class Root : public Layer {
public:
    Root();
    ~Root() override;

    void addWidget(Widget* widget) { addChild(widget); }
    /// Plain nodes stay.
    void removeAllWidgets();

    template <class T = Widget>
    T* find(std::string_view path) const
    {
        return gui::find<T>(this, path);
    }
    template <class T = Widget>
    T* findOptional(std::string_view path) const
    {
        return gui::findOptional<T>(this, path);
    }
    /// The first widget with the tag, at any depth.
    Widget* widgetByTag(int tag) const;

    /// The widget that a touch at this point of the screen would go to.
    Widget* widgetAt(Point world) const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void touchLost(const Touch& touch) override;

protected:
    void runningChanged() override;

private:
    struct Gesture {
        int touchId = 0;
        Ref<Widget> widget;
        /// The widget and its ancestors, as far as they scroll; the innermost first.
        std::vector<Ref<ScrollPanel>> scrollers;
        /// The one of them that has taken the drag.
        ScrollPanel* dragged = nullptr;
    };

    /// The gesture of this finger, if it is the one followed.
    Gesture* gestureOf(const Touch& touch) { return gesture_ && gesture_->touchId == touch.id ? &*gesture_ : nullptr; }
    /// The gesture of this finger, which ends here; nothing when another finger or none is followed.
    std::optional<Gesture> endGestureOf(const Touch& touch);
    std::optional<Gesture> endGesture();

    std::optional<Gesture> gesture_;
};

} // namespace engine::gui

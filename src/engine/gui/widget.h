#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

#include <string>

namespace engine::gui {

class Widget;

/// What a widget tells its listeners. A touch ends in Ended when it is released on the widget, and in Cancelled when it
/// is released elsewhere or a scrolling ancestor has taken the drag.
enum class Event { Began, Moved, Ended, Cancelled, Scrolling };

using Listener = std::function<void(Widget* sender, Event event)>;

/// Room around a widget in a panel or list that lines its children up.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Where a widget sits across such a line; Start is the left or the top.
enum class Gravity { Inherited, Start, Centre, End };

/// The first widget of that name below `parent`: among its children, then below each of them in turn. "a/b" is the b
/// below the a. None is allowed as the parent.
Widget* search(const Node* parent, std::string_view path);
void reportMissingWidget(std::string_view path);

/// search(), for a widget that may well be absent; none too when it is not a T.
template <class T = Widget>
T* findOptional(const Node* parent, std::string_view path)
{
    return dynamic_cast<T*>(search(parent, path));
}

/// The same for a widget that ought to be there: reports a miss when it is not.
template <class T = Widget>
T* find(const Node* parent, std::string_view path)
{
    T* widget = findOptional<T>(parent, path);
    if (!widget && parent)
        reportMissingWidget(path);
    return widget;
}

/// A named node that a GUI root hands touches to. It has four separate states:
///
/// - *enabled*: a disabled widget is neither drawn nor touchable, and nor is anything below it;
/// - *visible*: a hidden one is not drawn, but still takes touches;
/// - *touch enabled*: whether the widget itself takes touches;
/// - *bright*: a button that is not bright shows its "off" picture.
///
/// The origin of a plain widget or a panel is its lower left corner. That of the other kinds is their anchor, at first
/// their centre. Widgets and plain nodes are both added with addChild(), and the widget's opacity reaches both.
class Widget : public Node {
public:
    Widget();
    ~Widget() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// A second tag.
    int actionTag() const { return actionTag_; }
    void setActionTag(int tag) { actionTag_ = tag; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Switching it off does not end a touch that the widget already holds.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    /// Whether a touch that began on the widget is still going on.
    bool isHeld() const { return held_; }
    /// Whether that touch would end in Ended if the finger were lifted now.
    bool isPressed() const { return pressed_; }

    /// Replaces the one listener; it does not switch touches on.
    void setTouchListener(Listener listener) { touchListener_ = std::move(listener); }
    // The points of the latest touch, in world space.
    Point touchStart() const { return touchStart_; }
    Point touchMove() const { return touchMove_; }
    Point touchEnd() const { return touchEnd_; }

    const Margin& margin() const { return margin_; }
    void setMargin(Margin margin) { margin_ = margin; }
    Gravity gravity() const { return gravity_; }
    void setGravity(Gravity gravity) { gravity_ = gravity; }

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
    Widget* parentWidget() const;
    std::vector<Widget*> childWidgets() const;
    /// The first child with the tag among the widgets, or among the plain nodes.
    Widget* widgetByTag(int tag) const;
    Node* nodeByTag(int tag) const;
    void removeNodeByTag(int tag) { removeChild(nodeByTag(tag)); }
    void removeAllWidgets();
    void removeAllNodes();

    /// A copy with copies of the widgets below it, but without plain nodes, actions and timers.
    Widget* clone() const;

    /// Where the anchor is on the screen.
    Point worldPosition() const;
    /// The widget that a touch at this point of the screen goes to: this one, one below it, or none.
    Widget* widgetAt(Point world);
    /// Places the children, for the kinds that do so themselves. It happens before every drawing and hit test.
    virtual void arrange() {}

    /// Expires with the widget.
    std::weak_ptr<Widget> weak();

    Transform toParent() const override;
    Rect localBounds() const override;
    void visit() override;

protected:
    enum class Origin { Corner, Anchor };

    explicit Widget(Origin origin);
    Widget(const Widget& other);

    /// A copy of this widget alone. Every kind that can be cloned answers `make<Kind>(*this)`.
    virtual Widget* copy() const;
    /// Draws the widget and its children, in its own space.
    virtual void drawTree() { drawWithChildren(); }
    virtual Rect touchArea() const { return localBounds(); }
    /// Whether children are cut off at the widget's edge.
    virtual bool clipsChildren() const { return false; }
    /// The widget's own answer to a touch, before its listener's.
    virtual void touched(Event /*event*/, const Touch& /*touch*/) {}
    /// Whether a drag that starts on this widget is kept from scrolling ancestors.
    virtual bool keepsDrag() const { return false; }
    /// Calls a listener that may replace itself or remove the widget.
    void notify(Listener listener, Event event);

private:
    friend class Root;

    bool contains(Point world) const { return touchArea().contains(toLocal(world)); }
    void handleTouch(Event event, const Touch& touch, bool pressed);

    std::string name_;
    Origin origin_ = Origin::Corner;
    int actionTag_ = 0;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool held_ = false;
    bool pressed_ = false;
    Listener touchListener_;
    Point touchStart_;
    Point touchMove_;
    Point touchEnd_;
    Margin margin_;
    Gravity gravity_ = Gravity::Inherited;
    /// Owns nothing; it is what weak() refers to.
    std::shared_ptr<Widget> lifetime_;
};

} // namespace engine::gui

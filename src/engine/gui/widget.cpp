/*
 * The base of the interface elements: it finds widgets by path, tag or point, clones them, draws
 * them and passes touches on. Plain nodes may stand among the children, so lookups cast each child
 * and treat the two kinds apart. Drawing and hit testing both call arrange() before they use the
 * layout, and both leave out a disabled widget with all that is below it.
 */
#include "engine/gui/widget.h"

#include "engine/base/diagnostics.h"
#include "engine/scene/draw_transform.h"

namespace engine::gui {
namespace {

Widget* asWidget(Node* node)
{
    return dynamic_cast<Widget*>(node);
}

Widget* searchName(const Node& parent, std::string_view name)
{
    // All direct children are compared before any is searched, so a near widget wins over a deeper
    // one of the same name. The search also passes through plain nodes.
    for (Node* child : parent.children()) {
        if (Widget* widget = asWidget(child); widget && widget->name() == name)
            return widget;
    }
    for (const Node* child : parent.children()) {
        if (Widget* widget = searchName(*child, name))
            return widget;
    }
    return nullptr;
}

} // namespace

Widget* search(const Node* parent, std::string_view path)
{
    if (!parent || path.empty())
        return nullptr;
    const std::size_t slash = path.find('/');
    Widget* first = searchName(*parent, path.substr(0, slash));
    // "menu/ok" finds the first "menu" at any depth, then "ok" at any depth below it. If there is
    // no "menu", the null parent ends the search; other widgets of that name are not tried.
    return slash == std::string_view::npos ? first : search(first, path.substr(slash + 1));
}

void reportMissingWidget(std::string_view path)
{
    reportMiss("widget", path);
}

Widget::Widget() : Widget(Origin::Corner) {}

Widget::Widget(Origin origin) : origin_(origin)
{
    setSharesOpacity(true);
    if (origin == Origin::Anchor)
        Node::setAnchor(kCentreAnchor);
}

// Takes neither the children, which clone() adds, nor the state of a touch, nor lifetime_, which
// belongs to one object.
Widget::Widget(const Widget& other)
    : Node(), name_(other.name_), origin_(other.origin_), actionTag_(other.actionTag_), enabled_(other.enabled_),
      touchEnabled_(other.touchEnabled_), bright_(other.bright_), touchListener_(other.touchListener_),
      margin_(other.margin_), gravity_(other.gravity_)
{
    setSharesOpacity(true);
    Node::setPosition(other.position());
    Node::setAnchor(other.anchor());
    Node::setSize(other.size());
    Node::setScale(other.scaleX(), other.scaleY());
    Node::setVisible(other.isVisible());
    Node::setColor(other.color());
    Node::setOpacity(other.opacity());
    setRotation(other.rotation());
    setZOrder(other.zOrder());
    setTag(other.tag());
    setUserObject(other.userObject());
}

Widget::~Widget() = default;

Widget* Widget::parentWidget() const
{
    return asWidget(parent());
}

std::vector<Widget*> Widget::childWidgets() const
{
    std::vector<Widget*> widgets;
    for (Node* child : children()) {
        if (Widget* widget = asWidget(child))
            widgets.push_back(widget);
    }
    return widgets;
}

Widget* Widget::widgetByTag(int tag) const
{
    for (Widget* child : childWidgets()) {
        if (child->tag() == tag)
            return child;
    }
    return nullptr;
}

Node* Widget::nodeByTag(int tag) const
{
    for (Node* child : children()) {
        if (child->tag() == tag && !asWidget(child))
            return child;
    }
    return nullptr;
}

void Widget::removeAllWidgets()
{
    // childWidgets() returns a list of its own, so removing children does not disturb the loop.
    for (Widget* child : childWidgets())
        removeChild(child);
}

void Widget::removeAllNodes()
{
    for (Node* child : std::vector(children())) {
        if (!asWidget(child))
            removeChild(child);
    }
}

Widget* Widget::clone() const
{
    Widget* twin = copy();
    // Only child widgets are cloned; plain nodes are left behind.
    for (const Widget* child : childWidgets())
        twin->addChild(child->clone());
    return twin;
}

Widget* Widget::copy() const
{
    auto* twin = new Widget(*this);
    // The caller does not own the twin and has to add it to a parent or retain it.
    twin->autorelease();
    return twin;
}

Point Widget::worldPosition() const
{
    return parent() ? parent()->toWorld(position()) : position();
}

Widget* Widget::widgetAt(Point world)
{
    if (!enabled_)
        return nullptr;
    arrange();
    const bool inside = contains(world);
    // A widget that clips cannot be hit through a child outside its bounds. The last child is
    // asked first, and a child comes before its parent, even one that takes no touches itself.
    if (inside || !clipsChildren()) {
        const std::vector<Widget*> widgets = childWidgets();
        for (auto child = widgets.rbegin(); child != widgets.rend(); ++child) {
            if (Widget* hit = (*child)->widgetAt(world))
                return hit;
        }
    }
    return inside && touchEnabled_ ? this : nullptr;
}

std::weak_ptr<Widget> Widget::weak()
{
    // The deleter does nothing, so this pointer never frees the widget; it only lets weak pointers
    // expire when the widget and its lifetime_ are destroyed. Locking one does not keep the widget
    // alive.
    if (!lifetime_)
        lifetime_.reset(this, [](Widget*) {});
    return lifetime_;
}

Transform Widget::toParent() const
{
    // Whatever the kind takes for its origin, the corner of its rectangle goes where a node's would.
    return Node::toParent() * Transform::of(-localBounds().origin());
}

Rect Widget::localBounds() const
{
    // A size of 200 by 100 anchored at its centre has its corner at (-100, -50).
    const Point corner =
        origin_ == Origin::Corner ? Point{} : Point{-anchor().x * size().width, -anchor().y * size().height};
    return Rect::of(corner, size());
}

void Widget::visit()
{
    if (!enabled_ || !isVisible())
        return;
    arrange();
    const DrawTransformScope ownSpace(toParent());
    drawTree();
}

void Widget::notify(Listener listener, Event event) // NOLINT(performance-unnecessary-value-param)
{
    // The listener may drop the last other reference to the widget, or replace the stored listener
    // while it runs; hence this reference and the parameter taken by value.
    const Ref<Widget> alive = this;
    if (listener)
        listener(this, event);
}

void Widget::handleTouch(Event event, const Touch& touch, bool pressed)
{
    // Set before anyone is told, so that touched() and the listener already see the new state: at
    // the end of a touch, the widget no longer counts as held.
    held_ = event == Event::Began || event == Event::Moved;
    pressed_ = pressed;
    if (event == Event::Began)
        touchStart_ = touchMove_ = touch.location;
    else if (event == Event::Moved)
        touchMove_ = touch.location;
    else
        touchEnd_ = touch.location;
    touched(event, touch);
    // Comes after touched(), so the listener finds what the touch has changed, such as a slider's
    // new percentage.
    notify(touchListener_, event);
}

} // namespace engine::gui

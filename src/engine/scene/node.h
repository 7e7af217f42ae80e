#pragma once

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// An element of the scene graph: a place, a look, children, and the updates and actions that move it.
///
/// A node is *running* while it is part of a scene on stage; only then do its updates, timers and actions advance,
/// visible or not. Any handler may add and remove any node, its own included: a removed node lives to the frame's end.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Place. The position is where the anchor (a share of the size) lies in the parent; the node scales and turns
    // about it. The node's own space has its origin at the bottom left corner of its size.

    Point position() const { return position_; }
    virtual void setPosition(Point position) { position_ = position; }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Point anchor() const { return anchor_; }
    virtual void setAnchor(Point anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees by which the camera has gone round the node's upright axis: at 90 the node is seen edge on.
    void setOrbitAngle(float degrees) { orbitAngle_ = degrees; }

    virtual Transform toParent() const;
    Transform toWorld() const;
    Point toWorld(Point local) const { return toWorld().apply(local); }
    Point toLocal(Point world) const { return toWorld().inverse().apply(world); }
    /// The node's rectangle in its own space, and the upright box around that in its parent's.
    virtual Rect localBounds() const { return Rect::of({}, size_); }
    Rect bounds() const { return toParent().apply(localBounds()); }

    // Look.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// The tint; its alpha is the opacity, which setColor leaves alone.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    virtual void setOpacity(int opacity) { color_ = color_.withAlpha(opacity); }
    /// Whether the children are faded, or tinted, along with this node. Both are off at first.
    void setSharesOpacity(bool shares) { sharesOpacity_ = shares; }
    void setSharesColor(bool shares) { sharesColor_ = shares; }
    /// The tint and opacity to draw with: the node's own, times what its ancestors share.
    Color shownColor() const;

    // Tree. Children are kept by z order, and those of one z in the order of their arrival; the ones below 0 are drawn
    // behind their parent.

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }

    /// A child that has another parent leaves it first; none is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// The first child with the tag, when it is a T.
    template <class T = Node>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// Removing ends the updates, timers and actions of the child and its descendants.
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(findChild(tag)); }
    void removeAllChildren();
    void removeFromParent();
    /// Leaves the parent but keeps updates, timers and actions, to go on with them under the next one.
    void detachFromParent();

    // Time.

    bool isRunning() const { return running_; }
    /// Holds or frees the node's own updates, timers and actions, not those of its children.
    void setPaused(bool paused);

    /// Has update() called every frame; lower priorities come first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Named timers, as in Scheduler.
    void schedule(std::string_view name, float interval, std::function<void(float seconds)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    void unscheduleAll();

    void runAction(Ref<Action> action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    int runningActionCount() const;

    // Drawing.

    /// Draws the node and its children under the current transform. Works on a node without a parent too.
    virtual void visit();

protected:
    // The handlers of the node's life on stage. The base ones are empty and need not be called.

    /// The node is running and its children have entered.
    virtual void onEnter() {}
    /// The scene has faded in; for a node added to a running parent this follows onEnter at once.
    virtual void onTransitionFinished() {}
    /// The node is about to leave; it and its children are still running.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Draws the node's own content, in its own space.
    virtual void draw() {}

    /// For node kinds that take part in something while they run; comes before the children are told.
    virtual void runningChanged() {}
    /// For node kinds that keep a list of some of their children.
    virtual void childRemoved(Node& /*child*/) {}

    /// What visit() does once the node's transform is current: the children behind, draw(), the children in front.
    void drawWithChildren();
    /// Lets go of the children at once, for a destructor whose members they still need.
    void destroyChildren();

private:
    friend class Director;

    void enter();
    void finishTransition();
    void exit();
    void endActivity();

    Node* findChild(int tag) const;
    void insertChild(Ref<Node> child);
    void detachChild(Node& child);
    /// Calls `operation` on each present child that is still a child when its turn comes.
    void forEachChild(void (Node::*operation)());
    void applyPause();

    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float orbitAngle_ = 0;
    Color color_ = kWhite;
    bool visible_ = true;
    bool sharesOpacity_ = false;
    bool sharesColor_ = false;
    bool running_ = false;
    bool exiting_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    bool usesScheduler_ = false;

    int zOrder_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Object> userObject_;
    std::unique_ptr<class ActionRunner> actions_;
};

} // namespace engine

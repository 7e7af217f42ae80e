/*
 * Holds the scene tree: places nodes, passes colour down, carries entering and leaving through the
 * branches and draws them. A parent owns its children by reference, sorted by z order, and a child
 * points back without owning. enter() comes before finishTransition(), and exit() ends what they
 * began. Timers and actions advance only while the node is running and not paused, which
 * applyPause() passes on. Handlers may change the tree midway, so walks use a copy or an index,
 * and state is tested again after calls.
 */
#include "engine/scene/node.h"

#include "engine/action/action_runner.h"
#include "engine/scene/draw_transform.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    // The update callback captures this node, so the scheduler has to drop it before the node is
    // gone.
    unscheduleAll();
    destroyChildren();
}

void Node::setScale(float x, float y)
{
    scaleX_ = x;
    scaleY_ = y;
}

Transform Node::toParent() const
{
    // An orbit of 60 degrees halves the width, as the cosine is 0.5.
    const float foreshortening = orbitAngle_ == 0 ? 1 : std::cos(radians(orbitAngle_));
    Transform transform = Transform::of(position_, rotation_, scaleX_ * foreshortening, scaleY_);
    // The anchor point has to land on the position. A node of 100 x 40 anchored at its centre, at
    // (200, 100) without scale or turn, gets its origin at (150, 80).
    const Point origin = transform.apply(Point{-anchor_.x * size_.width, -anchor_.y * size_.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const
{
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isVisibleInTree() const
{
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Color Node::shownColor() const
{
    if (!parent_ || !(parent_->sharesColor_ || parent_->sharesOpacity_))
        return color_;
    const Color above = parent_->shownColor();
    // White and full opacity stand in for whichever part the parent does not share, so that part
    // of the node's own colour passes unchanged.
    return color_ * (parent_->sharesColor_ ? above : kWhite).withAlpha(parent_->sharesOpacity_ ? above.a : kOpaque);
}

void Node::setZOrder(int z)
{
    zOrder_ = z;
    if (parent_) {
        // Erasing drops the parent's reference, which may be the last one. Reinsertion puts the
        // node after siblings of equal z, even if its z is the same as before.
        Ref<Node> self = this;
        std::erase(parent_->children_, this);
        parent_->insertChild(std::move(self));
    }
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int z)
{
    if (child)
        addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child)
        return;
    // Holds the child while it changes parents. Detaching does not end its activity, so its
    // actions and timers move along with it, held while it is off stage.
    const Ref<Node> added = child;
    child->detachFromParent();
    child->zOrder_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(added);
    // A child that joins a running parent gets both steps at once, since the parent's own walk may
    // already be over.
    if (running_) {
        child->enter();
        child->finishTransition();
    }
}

void Node::removeChild(Node* child)
{
    if (child && child->parent_ == this) {
        // The child is still alive for the next call, because detachChild() has put a reference in
        // the autorelease pool.
        detachChild(*child);
        child->endActivity();
    }
}

void Node::removeAllChildren()
{
    forEachChild(&Node::removeFromParent);
}

void Node::removeFromParent()
{
    if (parent_)
        parent_->removeChild(this);
}

void Node::detachFromParent()
{
    if (parent_)
        parent_->detachChild(*this);
}

void Node::destroyChildren()
{
    // A child may outlive this node through other references and must not keep a pointer to it.
    for (const Ref<Node>& child : std::exchange(children_, {}))
        child->parent_ = nullptr;
}

Node* Node::findChild(int tag) const
{
    const auto child = std::ranges::find(children_, tag, [](const Ref<Node>& node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::insertChild(Ref<Node> child)
{
    // The upper bound lies behind equal values, so siblings of one z draw in the order of
    // insertion: a new 0 among 0, 0, 5 goes to index 2.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](const Ref<Node>& node) { return node->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::detachChild(Node& child)
{
    // Whoever is removing the child may be one of its own handlers.
    child.retain();
    child.autorelease();

    child.exit();
    // The child's exit handlers may already have removed it or given it another parent.
    if (child.parent_ != this)
        return;
    child.parent_ = nullptr;
    std::erase(children_, &child);
    childRemoved(child);
}

void Node::forEachChild(void (Node::*operation)())
{
    // The copy keeps the children alive and the loop valid while the operation alters the list.
    // Those that have left meanwhile are skipped, and those added meanwhile are not reached.
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this)
            (child.get()->*operation)();
    }
}

void Node::enter()
{
    // Below a parent that is not running, a node waits to enter with that parent. A node without a
    // parent, such as a scene, may enter directly.
    if (running_ || (parent_ && !parent_->running_))
        return;
    running_ = true;
    transitionFinished_ = false;
    // Entering lifts an earlier pause, so held timers and actions go on.
    setPaused(false);
    runningChanged();
    forEachChild(&Node::enter);
    // Children have entered by now, and a handler of theirs may have taken this node off stage.
    if (running_)
        onEnter();
}

void Node::finishTransition()
{
    // The flag lets onTransitionFinished() run at most once for each enter().
    if (!running_ || std::exchange(transitionFinished_, true))
        return;
    forEachChild(&Node::finishTransition);
    if (running_)
        onTransitionFinished();
}

void Node::exit()
{
    // onExit() runs while running_ is still true, so a handler that removes its own node comes
    // back here; exiting_ stops the second pass.
    if (!running_ || std::exchange(exiting_, true))
        return;
    onExit();
    running_ = false;
    exiting_ = false;
    applyPause();
    runningChanged();
    forEachChild(&Node::exit);
}

void Node::endActivity()
{
    // Unlike exit(), which only holds actions and timers, this drops them throughout the branch,
    // so entering again does not bring them back.
    stopAllActions();
    unscheduleAll();
    forEachChild(&Node::endActivity);
}

void Node::setPaused(bool paused)
{
    paused_ = paused;
    applyPause();
}

void Node::applyPause()
{
    const bool held = paused_ || !running_;
    if (usesScheduler_)
        Scheduler::instance().setPaused(this, held);
    if (actions_)
        actions_->setPaused(held);
}

void Node::scheduleUpdate(int priority)
{
    Scheduler::instance().scheduleUpdate(this, priority, [this](float seconds) { update(seconds); });
    usesScheduler_ = true;
    // Timers added to a node that is off stage or paused start out held.
    applyPause();
}

void Node::unscheduleUpdate()
{
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback)
{
    Scheduler::instance().schedule(this, name, interval, std::move(callback));
    usesScheduler_ = true;
    applyPause();
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback)
{
    Scheduler::instance().scheduleOnce(this, name, delay, std::move(callback));
    usesScheduler_ = true;
    applyPause();
}

void Node::unschedule(std::string_view name)
{
    Scheduler::instance().unschedule(this, name);
}

bool Node::isScheduled(std::string_view name) const
{
    return Scheduler::instance().isScheduled(this, name);
}

void Node::unscheduleAll()
{
    // The flag spares nodes that never scheduled anything a call to the scheduler.
    if (std::exchange(usesScheduler_, false))
        Scheduler::instance().unscheduleAll(this);
}

void Node::runAction(Ref<Action> action, int tag)
{
    if (!actions_)
        actions_ = std::make_unique<ActionRunner>(*this);
    // Gives a runner made just now the node's held state before its first action arrives.
    applyPause();
    actions_->run(std::move(action), tag);
}

void Node::stopActionByTag(int tag)
{
    if (actions_)
        actions_->stopByTag(tag);
}

void Node::stopAllActions()
{
    if (actions_)
        actions_->stopAll();
}

int Node::runningActionCount() const
{
    return actions_ ? actions_->count() : 0;
}

void Node::visit()
{
    if (!visible_)
        return;
    // Must live until the drawing is done, since children draw relative to this space.
    const DrawTransformScope ownSpace(toParent());
    drawWithChildren();
}

void Node::drawWithChildren()
{
    // By index, because drawing code may add and remove children.
    std::size_t next = 0;
    // Negative z draws behind the node itself. With children at -1, 0 and 2, the loop stops at
    // index 1, draw() runs, and the second loop goes on from there.
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit();
    draw();
    for (; next < children_.size(); ++next)
        children_[next]->visit();
}

} // namespace engine

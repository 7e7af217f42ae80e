#pragma once

#include "engine/input/touch.h"

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace velorn {

/// Keeps a node's touch settings, derives its priority from its place in the scene, and answers whether a touch begins
/// on it. Lower priorities get a touch first; the stacking of all screens and dialogs rests on them.
///
/// An owner that is a layer registers itself, and the control only keeps the layer's own settings in step. Any other
/// owner is registered by the control.
class VnTouchControl {
public:
    explicit VnTouchControl(engine::Layer& owner);
    VnTouchControl(engine::Node& owner, engine::TouchListener& listener);

    /// Puts the owner ahead of the nearest layer above it: by 2, or by 1 for a menu.
    void addTouchPriorityFromParent(engine::TouchMode mode);
    /// Puts the owner level with the nearest layer above it; a menu still goes ahead by 1.
    void setTouchPriorityFromParent(engine::TouchMode mode);

    void setTouchEnabled(bool enabled);
    /// False while the owner is hidden.
    bool isTouchEnabled() const;
    void setTouchMode(engine::TouchMode mode);
    engine::TouchMode getTouchMode() const { return mode_; }
    /// A change also switches on the touches of an owner that is not a layer.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    void setIgnoreTouchAnswer(bool ignore) { ignoreAnswer_ = ignore; }
    bool getIgnoreTouchAnswer() const { return ignoreAnswer_; }

    /// Whether the touch lies in the owner's rectangle. Only the owner's own visibility counts, not its ancestors'.
    bool touchBegan(const engine::Touch& touch) const;

    /// The priority of the nearest layer above the node; 0 when there is none.
    static int getParentTouchPriority(const engine::Node& node);

private:
    void deriveFromParent(engine::TouchMode mode, int lead);
    void registerWithTouchDispatcher();

    engine::Node& owner_;
    engine::TouchListener& listener_;
    engine::Layer* layer_ = nullptr;
    int priority_ = 0;
    engine::TouchMode mode_ = engine::TouchMode::AllAtOnce;
    bool enabled_ = false;
    bool ignoreAnswer_ = false;
};

} // namespace velorn

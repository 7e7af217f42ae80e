#pragma once

#include "engine/input/key_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

/// A node the size of the screen that can take touches and keys while it is running.
///
/// Its position is always that of its bottom left corner; the anchor, at first the centre, is only what it scales and
/// turns about.
class Layer : public Node, public TouchListener, public KeyListener {
public:
    Layer();
    ~Layer() override;

    Transform toParent() const override;

    virtual bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    virtual TouchMode getTouchMode() const { return touchMode_; }
    virtual void setTouchMode(TouchMode mode);
    /// Lower priorities are offered a touch first.
    virtual int getTouchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority);
    /// Whether a touch that the layer claims is kept from those behind it; at first it is.
    void setSwallowsTouches(bool swallows);

    void setKeysEnabled(bool enabled);

protected:
    void runningChanged() override;

private:
    void updateTouchRegistration();
    void updateKeyRegistration();

    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keysEnabled_ = false;
};

} // namespace engine

/*
 * Keeps a layer's touch and key registrations in step with its settings and with whether it is
 * running. Setters store the value and call an update method, which adds the layer to a dispatcher
 * or removes it; runningChanged() does the same for both dispatchers.
 */
#include "engine/scene/layer.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace engine {

Layer::Layer()
{
    Node::setSize(Director::instance().visibleSize());
    Node::setAnchor(kCentreAnchor);
}

Layer::~Layer()
{
    // Node's destructor does not call exit(), so the registrations are ended here.
    TouchDispatcher::instance().remove(*this);
    KeyDispatcher::instance().remove(*this);
}

Transform Layer::toParent() const
{
    Transform transform = Node::toParent();
    // Node places the anchor point at the position; adding the unscaled anchor offset puts the
    // corner there instead. For a layer of 720 x 1280 at (0, 0) with scale 2, (-720, -1280)
    // becomes (-360, -640), and the centre stays at (360, 640).
    transform.tx += anchor().x * size().width;
    transform.ty += anchor().y * size().height;
    return transform;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (std::exchange(touchEnabled_, enabled) != enabled)
        updateTouchRegistration();
}

void Layer::setTouchMode(TouchMode mode)
{
    if (std::exchange(touchMode_, mode) != mode)
        updateTouchRegistration();
}

void Layer::setTouchPriority(int priority)
{
    if (std::exchange(touchPriority_, priority) != priority)
        updateTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (std::exchange(swallowsTouches_, swallows) != swallows)
        updateTouchRegistration();
}

void Layer::setKeysEnabled(bool enabled)
{
    keysEnabled_ = enabled;
    updateKeyRegistration();
}

void Layer::runningChanged()
{
    updateTouchRegistration();
    updateKeyRegistration();
}

void Layer::updateTouchRegistration()
{
    if (touchEnabled_ && isRunning()) {
        // Only OneByOne registers the stored priority; otherwise 0 is passed, although
        // getTouchPriority() still answers the stored one.
        const int priority = touchMode_ == TouchMode::OneByOne ? touchPriority_ : 0;
        TouchDispatcher::instance().add(*this, {touchMode_, priority, swallowsTouches_});
    } else {
        TouchDispatcher::instance().remove(*this);
    }
}

void Layer::updateKeyRegistration()
{
    if (keysEnabled_ && isRunning())
        KeyDispatcher::instance().add(*this);
    else
        KeyDispatcher::instance().remove(*this);
}

} // namespace engine

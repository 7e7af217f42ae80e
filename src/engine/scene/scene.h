#pragma once

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace engine {

/// The root of everything on screen; the director runs one at a time.
class Scene : public Node {
public:
    Scene() { Node::setSize(Director::instance().visibleSize()); }
};

} // namespace engine

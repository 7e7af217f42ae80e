#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// From the space of whatever is being drawn to the world's.
const Transform& drawTransform();
void setDrawTransform(const Transform& transform);

/// One level of the matrix stack: while it lives, drawing happens in the given inner space.
class DrawTransformScope {
public:
    explicit DrawTransformScope(const Transform& inner);
    DrawTransformScope(const DrawTransformScope&) = delete;
    DrawTransformScope& operator=(const DrawTransformScope&) = delete;
    ~DrawTransformScope();

private:
    Transform outer_;
};

} // namespace engine

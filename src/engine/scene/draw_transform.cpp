/*
 * Holds the one transform that drawing code reads. Nested scopes multiply their space onto it and
 * put the former value back, so they must end in reverse order.
 */
#include "engine/scene/draw_transform.h"

namespace engine {
namespace {

Transform current;

} // namespace

const Transform& drawTransform()
{
    return current;
}

void setDrawTransform(const Transform& transform)
{
    current = transform;
}

DrawTransformScope::DrawTransformScope(const Transform& inner) : outer_(current)
{
    current = outer_ * inner;
}

DrawTransformScope::~DrawTransformScope()
{
    current = outer_;
}

} // namespace engine

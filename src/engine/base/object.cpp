#include "engine/base/object.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Object*>& pool()
{
    // Never destroyed: singletons still autorelease while the process exits.
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

void Object::release() const
{
    if (--references_ == 0)
        delete this;
}

void Object::autorelease() const
{
    pool().push_back(this);
}

void drainAutoreleasePool()
{
    // A destructor may autorelease further objects.
    while (!pool().empty()) {
        for (const Object* object : std::exchange(pool(), {}))
            object->release();
    }
}

} // namespace engine

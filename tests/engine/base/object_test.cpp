/*
 * Counts live instances of a small Object subclass to pin down ownership: an object that no Ref
 * holds goes when the autorelease pool drains, a held one when its last Ref lets go.
 */
#include "engine/base/object.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Counted : Object {
    explicit Counted(int& counter) : alive(counter) { ++alive; }
    ~Counted() override { --alive; }
    int& alive;
};

TEST(EngineObject, LivesToTheEndOfTheFrameUnlessAHandleKeepsIt)
{
    int alive = 0;
    make<Counted>(alive);
    Ref<Counted> kept = make<Counted>(alive);
    EXPECT_EQ(alive, 2);

    drainAutoreleasePool();
    EXPECT_EQ(alive, 1);

    Ref<Object> copy = kept;
    kept = nullptr;
    EXPECT_EQ(alive, 1);
    copy = nullptr;
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace engine

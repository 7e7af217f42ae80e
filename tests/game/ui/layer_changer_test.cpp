/*
 * Runs a one-second fade between two layers and looks at it before, at and after the half-way
 * point, where the layers change places behind a dark cover. The new layer takes over the parent,
 * z-order and tag of the old one and is told once when the change is over.
 */
#include "driver/stage_test.h"
#include "game/ui/changer/vn_layer_changer_fade.h"
#include "game/ui/touch/vn_layer.h"
#include "game/ui/touch/vn_layer_kinds.h"

namespace velorn {
namespace {

using LayerChanger = test::StageTest;

constexpr int kZ = 3;
constexpr int kTag = 77;

// Counts the calls that end a change and looks itself up by tag during the call, which succeeds
// only if the tag was handed over beforehand.
struct Arriving : VnLayer {
    int arrivals = 0;
    bool foundByTag = false;

    void onExitLayerChanger() override
    {
        ++arrivals;
        foundByTag = parent()->childByTag(kTag) == this;
    }
};

TEST_F(LayerChanger, SwapsBehindTheCoverAndLeavesOnlyTheNewLayer)
{
    // The fade takes this layer out of the scene; the reference keeps it alive for the checks that
    // follow.
    const engine::Ref<VnLayerColor> leaving = engine::make<VnLayerColor>(engine::kWhite);
    scene().addChild(leaving, kZ, kTag);
    auto* arriving = engine::make<Arriving>();
    arriving->addChild(engine::make<VnLayerColor>(engine::kWhite));
    ASSERT_TRUE(VnLayerChangerFade::create(1.0f, leaving, arriving));

    wait(0.4f);
    EXPECT_TRUE(leaving->isVisible());
    EXPECT_FALSE(arriving->isVisible());
    ASSERT_TRUE(waitUntil([&] { return arriving->isVisible(); }, 0.15f));
    EXPECT_FALSE(leaving->isVisible());
    // Both layers are white, so a dark pixel at the centre can only come from the cover.
    EXPECT_LT(test::pixelAt(capture(), {360, 640}).r, 32);
    EXPECT_EQ(arriving->arrivals, 0);

    wait(0.6f);
    ASSERT_EQ(scene().children().size(), 1U);
    EXPECT_EQ(arriving->zOrder(), kZ);
    EXPECT_EQ(arriving->arrivals, 1);
    EXPECT_TRUE(arriving->foundByTag);
}

TEST_F(LayerChanger, MayLeaveWithItsParentHalfWay)
{
    auto& parent = add<engine::Node>();
    const engine::Ref<VnLayer> leaving = VnLayer::create();
    const engine::Ref<Arriving> arriving = engine::make<Arriving>();
    parent.addChild(leaving, kZ, kTag);
    VnLayerChangerFade::create(1.0f, leaving, arriving);
    wait(0.2f);
    // The parent goes at 0.2 of 1 second, before the swap. The new layer must still be told
    // exactly once, and a second fade of the same pair gives null.
    parent.removeFromParent();
    wait(1);
    EXPECT_EQ(arriving->arrivals, 1);
    EXPECT_EQ(VnLayerChangerFade::create(1.0f, leaving, arriving), nullptr);
}

} // namespace
} // namespace velorn

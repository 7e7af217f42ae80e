/*
 * Puts small display helpers on a bare stage and checks the numbers they return or the pixels they
 * draw. Pictures are made up on the spot in plain colours, so that a single pixel of a captured
 * frame tells which node was drawn there and through which shader or clipping box.
 */
#include "driver/stage_test.h"
#include "engine/gui/panel.h"
#include "engine/render/sprite.h"
#include "game/tools/vn_action_factory.h"
#include "game/tools/vn_shader_factory.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/widget/vn_clipping_node.h"
#include "game/ui/widget/vn_page_progress_bar.h"

namespace velorn {
namespace {

using engine::Color;
using engine::Point;
using test::isClose;
using test::pixelAt;

using SmallWidgets = test::StageTest;

TEST_F(SmallWidgets, SnapToolPlacesByTheScaledSize)
{
    using enum VnSnapTool::PLACE;
    auto& panel = add<engine::gui::Panel>();
    panel.setSize({50, 25});
    panel.setScale(2);
    // At scale 2 the panel covers 100 by 50 of the 720 by 1280 screen, so its right top corner
    // place is 620, 1230. With an anchor, an edge axis adds anchor times size and a centred axis
    // adds (1 - anchor) times size: Centre with anchor 0 gives 310 + 100 = 410. PLACE{3} gives the
    // origin with or without an anchor.
    const struct {
        VnSnapTool::PLACE place;
        Point corner;
        Point anchor;
        Point position;
    } cases[] = {
        {RightTop, {620, 1230}, {0.5f, 0.5f}, {670, 1255}},
        {Centre, {310, 615}, {0.5f, 0.5f}, {360, 640}},
        {Centre, {310, 615}, {0, 0}, {410, 665}},
        {BottomCentre, {310, 0}, {1, 1}, {310, 50}},
        {Left, {0, 615}, {1, 0.5f}, {100, 640}},
        {VnSnapTool::PLACE{3}, {0, 0}, {1, 1}, {0, 0}},
    };
    for (const auto& [place, corner, anchor, position] : cases) {
        SCOPED_TRACE(static_cast<int>(place));
        EXPECT_EQ(VnSnapTool::fitWithinScreen(&panel, place), corner);
        EXPECT_EQ(VnSnapTool::fitWithinScreen(&panel, place, anchor), position);
    }
}

TEST_F(SmallWidgets, FlashingWaitsThenFadesOutAndIn)
{
    auto& node = add<engine::Node>();
    node.runAction(VnActionFactory::createFlashing(1, 4, 2));
    // The waits add up to 0.9, 2 and 4 seconds. The fade out starts at 1 and takes 2, so it is
    // half way at 2; the fade in starts at 3 and takes 4, so a quarter is back at 4.
    for (const auto& [seconds, opacity] : {std::pair{0.9f, 255}, {1.1f, 128}, {2.0f, 64}}) {
        wait(seconds);
        EXPECT_NEAR(node.opacity(), opacity, 6);
    }
}

TEST_F(SmallWidgets, ShadersDarkenAndWhiten)
{
    constexpr Color kPaint{200, 100, 50};
    addPicture("paint.png", 100, 100, kPaint);
    auto& sprite = add<engine::Sprite>();
    sprite.load("paint.png");
    // Captures a new frame on each call, so it sees the shader set just before.
    const auto shown = [this] { return pixelAt(capture(), {10, 10}); };

    sprite.setShader(VnShaderFactory::createEnigmaShader());
    EXPECT_PRED2(isClose, shown(), (Color{20, 10, 5}));
    sprite.setShader(VnShaderFactory::createWhiteInShader());
    EXPECT_PRED2(isClose, shown(), engine::kWhite);
    // The shader starts out fully white; at a rate of 1 the picture is back in its own colours.
    sprite.shader()->setUniform("rate", 1.0f);
    EXPECT_PRED2(isClose, shown(), kPaint);
}

TEST_F(SmallWidgets, NestedClippingShowsTheOverlapAndRestoresTheOuterBox)
{
    constexpr Color kRed{255, 0, 0};
    constexpr Color kBlue{0, 0, 255};
    addPicture("red.png", 2000, 2000, kRed);
    addPicture("blue.png", 2000, 40, kBlue);
    const auto clipped = [](engine::Node& parent, Point position) {
        VnClippingNode* node = VnClippingNode::create();
        node->setClippingEnabled(true);
        node->setPosition(position);
        node->setSize({200, 200});
        parent.addChild(node);
        return node;
    };
    // The outer box covers 100 to 300 on both axes. The inner one is placed relative to it and
    // covers 200 to 400, so red may show from 200 to 300 alone.
    VnClippingNode* outer = clipped(scene(), {100, 100});
    clipped(*outer, {100, 100})->addChild(engine::Sprite::create("red.png"));
    // Added after the inner box so that it is drawn after it: blue at x 150 proves that the outer
    // box is in force again, and its absence at 350 that clipping has not simply been switched
    // off.
    outer->addChild(engine::Sprite::create("blue.png"));

    const engine::Image frame = capture();
    EXPECT_EQ(pixelAt(frame, {250, 250}), kRed);
    EXPECT_NE(pixelAt(frame, {350, 250}), kRed);
    EXPECT_NE(pixelAt(frame, {150, 250}), kRed);
    EXPECT_EQ(pixelAt(frame, {150, 110}), kBlue);
    EXPECT_NE(pixelAt(frame, {350, 110}), kBlue);
}

TEST_F(SmallWidgets, PageBarLightsOneDotAndIgnoresIndexesWithoutOne)
{
    addPicture("BaseLayout/GUI/slider_bar_button.qvp", 32, 32);
    addPicture("BaseLayout/GUI/slider_bar_button_on.qvp", 32, 32);
    VnPageProgressBar* bar = VnPageProgressBar::createWithPageCount(3);
    // The bar has no dots 3 and -1, so the index stays at 1.
    for (const int index : {0, 1, 3, -1})
        bar->activeIndex(index);

    EXPECT_EQ(bar->size(), (engine::Size{138, 32}));
    EXPECT_EQ(bar->currentIndex(), 1);
    const auto dots = bar->childWidgets();
    // Each dot has a share of 138 / 3 = 46 with its centre at 23, which puts the third at 2 * 46 +
    // 23 = 115.
    EXPECT_EQ(dots.at(2)->position(), (Point{115, 16}));
    // The current page's dot is the one that is not bright; dot 0, chosen earlier, must have
    // changed back.
    EXPECT_TRUE(dots[0]->isBright() && !dots[1]->isBright() && dots[2]->isBright());
}

} // namespace
} // namespace velorn

/*
 * Drives a grid in a scroll frame by touch and checks it from outside: by pixels, by the nodes
 * that get drawn, and by the events its delegate hears. The fixture builds the same grid for each
 * test and is itself the delegate, so touches made through the game come back as strings in one
 * list. Taking that list empties it, so an expectation covers the touches since the last taking.
 * The slider beside the grid is tested as a second way to scroll it.
 */
#include "driver/hub_game.h"
#include "engine/render/sprite.h"
#include "game/entity/vn_entity_manager.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/scroll/vn_scroll_frame_indicator.h"
#include "game/ui/widget/vn_slider.h"

#include <gmock/gmock.h>

#include <numeric>

namespace velorn {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

/// Sixty units in rows of five, in a view that ends in the middle of the fifth row.
class GridOverlayJourney : public testing::Test, public VnScrollFrameDelegate {
protected:
    static constexpr int kUnits = 60;
    static constexpr float kCell = 140;
    // Five columns of 140 fill the width of 700. Twelve rows make the content 1680 high, so 1680 -
    // 630 = 1050 can be scrolled.
    static constexpr engine::Rect kView{5, 300, 700, 630};

    GridOverlayJourney()
    {
        VnEntityManager::getInstance().reloadExistenceEntity();
        game.addHeader("Units");
        frame = VnScrollFrame::createWithViewSize(kView.size(), kView.size());
        frame->setPosition(kView.origin());
        frame->setGridSize({kCell, kCell});
        frame->setShowsVerticalScrollIndicator(true);
        frame->resizeForItems(kUnits);
        for (int i = 0; i < kUnits; ++i) {
            VnScrollFrameItem* item = VnScrollFrameItem::create();
            item->id = i;
            item->setSize({128, 128});
            item->addChild(VnWidgetFactory::createUnitIconSprite(i % 31 + 1));
            item->children().front()->setPosition(item->size().centre());
            frame->addItem(item);
        }
        game.screen().addChild(frame);
        frame->setDelegateItem(this);
        game.wait(0.2f);
    }

    void touchedItemBegan(VnScrollFrameItem* item) override { heard.push_back("began " + item->id.id); }
    void touchedItemEnded(VnScrollFrameItem* item) override { heard.push_back("ended " + item->id.id); }
    void selectedItem(VnScrollFrameItem* item) override { heard.push_back("tap " + item->id.id); }
    void selectedHoldItem(VnScrollFrameItem* item) override { heard.push_back("hold " + item->id.id); }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// On the screen, with the list at its top.
    static Point cell(float column, float row)
    {
        // Rows count downwards while y grows upwards, hence the subtraction from the top edge at
        // 300 + 630 = 930. Cell (2, 2) has its centre at x = 5 + 350 = 355 and y = 930 - 350 =
        // 580.
        return {kView.x + (column + 0.5f) * kCell, kView.top() - (row + 0.5f) * kCell};
    }
    VnSlider& slider() const { return frame->indicator().slider(); }

    test::HubGame game;
    VnScrollFrame* frame = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GridOverlayJourney, WhatLiesOutsideTheViewIsNeitherDrawnNorTouched)
{
    game.screenshot("hub/grid");
    const Point outside = cell(2, 5);
    const Point inside = cell(2, 2);
    const engine::Image with = game.capture();
    game.tap(outside);
    EXPECT_THAT(takeHeard(), IsEmpty());

    frame->setVisible(false);
    game.tap(inside);
    EXPECT_THAT(takeHeard(), IsEmpty());
    game.wait(2);
    const engine::Image without = game.capture();
    // Hiding the frame must change nothing at the point outside, so nothing of the grid was drawn
    // there. The point inside must change, which proves that the comparison can tell.
    EXPECT_EQ(test::pixelAt(with, outside), test::pixelAt(without, outside));
    EXPECT_NE(test::pixelAt(with, inside), test::pixelAt(without, inside));
}

/// Counts the frames that draw it.
class DrawCount : public engine::Node {
public:
    explicit DrawCount(int& count) : count_(count) {}
    void draw() override { ++count_; }

private:
    int& count_;
};

TEST_F(GridOverlayJourney, OnlyTheRowsNearTheViewAreDrawn)
{
    std::vector<int> draws(kUnits);
    // The counter is a child of its item, so it is drawn along with it. It holds a reference into
    // the vector, which must therefore keep its size.
    for (VnScrollFrameItem* item : frame->getItems())
        item->addChild(engine::make<DrawCount>(draws.at(std::stoul(item->id.id))));
    const auto drawnInAFrame = [&] {
        std::ranges::fill(draws, 0);
        game.step();
        std::vector<int> drawn;
        for (int unit = 0; unit < kUnits; ++unit) {
            if (draws[unit] > 0)
                drawn.push_back(unit);
        }
        return drawn;
    };
    const auto units = [](int first, int end) {
        std::vector<int> all(end - first);
        std::iota(all.begin(), all.end(), first);
        return all;
    };

    // Four and a half rows in sight, and the row below them, whose cells might reach into the view.
    EXPECT_EQ(drawnInAFrame(), units(0, 30));
    // Offset zero is the bottom of the list. The view then covers rows 7 to 11, the first by half,
    // and row 6 is the neighbour above, which makes units 30 to 59.
    frame->setContentOffset({0, 0});
    EXPECT_EQ(drawnInAFrame(), units(30, kUnits));
}

TEST_F(GridOverlayJourney, ATapSelectsAHoldHoldsAndADragDoesNeither)
{
    game.tap(cell(1, 1));
    EXPECT_THAT(takeHeard(), ElementsAre("began 6", "ended 6", "tap 6"));
    game.hold(cell(4, 0), 1.5f);
    EXPECT_THAT(takeHeard(), ElementsAre("began 4", "hold 4", "ended 4"));

    // A finger that strays by 5 each way, about 7 in all, still taps; at 13 the touch has become a
    // drag. The limit lies between the two.
    game.drag(cell(0, 0), cell(0, 0) + Point{5, -5});
    EXPECT_THAT(takeHeard(), ElementsAre("began 0", "ended 0", "tap 0"));
    game.drag(cell(0, 0), cell(0, 0) + Point{13, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("began 0", "ended 0"));

    // Long enough for a hold, and back where it began.
    game.press(cell(2, 3));
    // Two rows of movement make this a drag, and it must stay one: neither the rest nor the return
    // may turn it into a hold or a tap.
    game.moveTo(cell(2, 1));
    game.wait(1);
    game.moveTo(cell(2, 3));
    game.lift(cell(2, 3));
    EXPECT_THAT(takeHeard(), ElementsAre("began 17", "ended 17"));
}

TEST_F(GridOverlayJourney, SliderAndListFollowEachOther)
{
    // The slider stands beside the frame, and goes out of sight with the screen.
    game.screen().setVisible(false);
    const Point top = slider().worldPosition();
    game.drag(top, {top.x, kView.y});
    EXPECT_EQ(slider().percent(), 0);
    game.screen().setVisible(true);

    const float range = frame->getContentSize().height - kView.height;
    // Row 4 has its centre at y = 930 - 630 = 300, right on the lower edge, so the finger goes 30
    // higher to be inside the view. Half the range is 1050 / 2 = 525.
    game.press(cell(2, 4) + Point{0, 30});
    game.moveTo(cell(2, 4) + Point{0, 30 + range / 2});
    game.wait(0.5f);
    EXPECT_NEAR(slider().percent(), 50, 1);
    game.lift(cell(2, 4) + Point{0, 30 + range / 2});

    const Point thumb = slider().worldPosition();
    game.drag(thumb, {thumb.x, kView.y});
    game.wait(0.2f);
    EXPECT_EQ(slider().percent(), 100);
    game.screenshot("hub/grid_bottom");
    takeHeard();
    // At the bottom the last row stands whole on the lower edge, its centre at y = 370. Column 4
    // of row 11 is unit 11 * 5 + 4 = 59.
    game.tap({cell(4, 0).x, kView.y + kCell / 2});
    EXPECT_THAT(takeHeard(), testing::Contains("tap 59"));
}

TEST_F(GridOverlayJourney, TheSliderStandsAtTheRightOfAFrameThatWasScaledBeforeItEntered)
{
    VnScrollFrame* scaled = VnScrollFrame::createWithViewSize({200, 200}, {200, 400});
    scaled->setPosition({100, 100});
    scaled->setScale(0.5f);
    game.screen().addChild(scaled);
    EXPECT_EQ(scaled->indicator().position(), (Point{100 + 200 * 0.5f, 100}));
}

TEST_F(GridOverlayJourney, AGridThatShrinksStopsScrolling)
{
    // Emptied under a resting finger, which then has nothing to hold or to tap.
    game.press(cell(0, 0));
    frame->clearAllItems();
    game.wait(1);
    game.lift(cell(0, 0));
    EXPECT_THAT(takeHeard(), ElementsAre("began 0"));

    frame->setContentSize(kView.size());
    frame->scrollToTop();
    EXPECT_EQ(slider().percent(), 0);

    frame->resizeForItems(7);
    for (int i = 0; i < 7; ++i)
        frame->addItem(VnScrollFrameItem::create());
    EXPECT_EQ(frame->getContentSizeFromItems().height, 2 * kCell);
    frame->correctShowsVerticalScrollIndicator();
    EXPECT_FALSE(frame->indicator().isVisible());
    game.wait(0.2f);
    // Cell (2, 1) is index 7, one past the last item, and cell (1, 1) is index 6, the last. These
    // items were given no id, so the text heard stops after the word.
    game.tap(cell(2, 1));
    EXPECT_THAT(takeHeard(), IsEmpty());
    game.hold(cell(1, 1), 1);
    EXPECT_THAT(takeHeard(), testing::Contains("hold "));

    // A frame that leaves its screen takes its slider along.
    const engine::Ref<VnScrollFrame> leaving = frame;
    // The reference held above keeps the frame alive once its parent lets go, so its indicator can
    // still be asked.
    frame->removeFromParent();
    EXPECT_EQ(leaving->indicator().parent(), nullptr);
}

} // namespace
} // namespace velorn

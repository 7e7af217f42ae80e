/*
 * Drives lists, pages, sliders, scroll views and tables with simulated fingers and compares where
 * their content comes to rest. Offsets are negative: a list at its top has the view's height less
 * the content's, and reaches zero at its end. Gestures come in two sorts: pull() halts before the
 * finger lifts, so that the result is exact, while a quick drag() leaves speed for coasting, so
 * that just a bound is checked.
 */
#include "engine/gui/gui_test.h"
#include "engine/gui/table_view.h"

namespace test {

using namespace engine;
using namespace engine::gui;

class GuiScrolling : public GuiTest {
protected:
    /// 400 high, with ten buttons of 100 and gaps of 10.
    ListView& addList()
    {
        auto& list = put<ListView>(root, {0, 200, 300, 400});
        auto* model = make<Button>();
        model->setSize({300, 100});
        list.setItemModel(model);
        list.setItemMargin(10);
        for (int i = 0; i < 10; ++i)
            list.addModelItem();
        return list;
    }

    /// A drag that comes to a halt before the finger lifts.
    void pull(Point from, Point to)
    {
        // The wait between the last move and the lift lets the finger's speed die away. Without it
        // the content would coast on, and the exact offsets expected after a pull would not hold.
        press(from);
        moveTo(to);
        wait(0.5f);
        lift(to);
    }
};

TEST_F(GuiScrolling, AListRunsFromItsTopOffsetToZero)
{
    ListView& list = addList();
    int scrolls = 0;
    list.setScrollListener([&](Widget*, Event event) { scrolls += event == Event::Scrolling; });
    // Ten items of 100 and nine gaps of 10 make 1090, and 400 - 1090 = -690 shows the top. The
    // first item's centre is then 50 below the list's upper edge at 600.
    EXPECT_EQ(list.innerSize(), (Size{300, 1090}));
    EXPECT_EQ(list.offset(), (Point{0, -690}));
    EXPECT_EQ(list.item(0)->worldPosition(), (Point{150, 550}));

    list.scrollToPercent(100, 0.2f);
    wait(0.1f);
    EXPECT_NEAR(list.offset().y, -345, 60);
    wait(0.2f);
    EXPECT_EQ(list.offset().y, 0);
    EXPECT_EQ(list.item(9)->worldPosition(), (Point{150, 250}));
    EXPECT_GT(scrolls, 5);

    list.removeAllItems();
    list.addModelItem();
    // One item is shorter than the view, so there is nothing to scroll, yet it still hangs from
    // the top.
    EXPECT_EQ(list.offset(), Point{});
    EXPECT_EQ(list.item(0)->worldPosition(), (Point{150, 550}));
}

TEST_F(GuiScrolling, AListTakesOverADragButNotATap)
{
    ListView& list = addList();
    listenTo(*list.item(1));
    int tapped = -1;
    list.setItemListener([&](int index) { tapped = index; });

    // Item 1 spans 390 to 490. A shift of 5 is still a tap on it; the pull of 100 below makes the
    // list take the touch, and the button gets Cancelled in place of Ended.
    press({150, 440});
    EXPECT_TRUE(list.isDragging());
    moveTo({150, 445});
    lift({150, 445});
    EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));
    EXPECT_EQ(std::exchange(tapped, -1), 1);

    pull({150, 440}, {150, 540});
    wait(1);
    EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Cancelled}));
    EXPECT_EQ(tapped, -1);
    EXPECT_FLOAT_EQ(list.offset().y, -590);
}

TEST_F(GuiScrolling, AListCoastsAndSpringsBack)
{
    ListView& list = addList();
    drag({150, 300}, {150, 400}, 0.1f);
    ASSERT_TRUE(waitUntil([&] { return !list.isMoving(); }, 3));
    // The finger alone brings the list to -590; getting past -450 takes coasting.
    EXPECT_GT(list.offset().y, -450);

    list.jumpToTop();
    press({150, 500});
    moveTo({150, 300});
    EXPECT_LT(list.offset().y, -690);
    lift({150, 300});
    ASSERT_TRUE(waitUntil([&] { return !list.isMoving(); }, 3));
    EXPECT_EQ(list.offset().y, -690);
}

TEST_F(GuiScrolling, APageTurnsPastHalfItsWidth)
{
    auto& view = put<PageView>(root, {0, 0, 600, 200});
    for (int i = 0; i < 3; ++i)
        listenTo(put<Button>(view, {0, 0, 600, 200}));
    std::vector<int> turns;
    view.setTurnListener([&](Widget*, Event) { turns.push_back(view.currentPage()); });

    // Pages are 600 wide, so 290 falls short of the half and 310 passes it. The last drag pulls
    // the first page beyond its end and must bring it back without a turn.
    for (const auto& [distance, page] : {std::pair{-290.0f, 0}, {-310.0f, 1}, {310.0f, 0}, {310.0f, 0}}) {
        const Point from{distance < 0 ? 500.0f : 100.0f, 100};
        drag(from, from + Point{distance, 0});
        wait(0.5f);
        EXPECT_EQ(view.page(page)->worldPosition(), (Point{300, 100})) << distance;
        EXPECT_EQ(takeEvents().back(), Event::Cancelled);
    }
    // Pages run from 0 to 2: the call for 3 changes nothing, and the tap must not stop the scroll
    // to 2 on its way.
    view.scrollToPage(3);
    view.scrollToPage(2);
    tap(Point{300, 100});
    wait(0.5f);
    EXPECT_EQ(view.offset().x, -1200);
    EXPECT_EQ(turns, (std::vector{1, 0, 2}));
}

TEST_F(GuiScrolling, AnUprightSliderSteersAListAndFollowsIt)
{
    ListView& list = addList();
    auto& slider = put<Slider>(root, {200, 390, 400, 20});
    // Turned upright about its centre (400, 400), the slider runs from 0 at y 600 to 100 at y 200,
    // so a finger at 300 means 75. The two listeners feed each other; while the finger holds the
    // slider, the list's reports must not pull it back.
    slider.setRotation(90);
    slider.setPercentListener(
        [&](Widget*, Event) { list.scrollToPercent(static_cast<float>(slider.percent()), 0.2f); });
    list.setScrollListener(
        [&](Widget*, Event) { slider.setPercent(100 + static_cast<int>(list.offset().y / 690 * 100)); });

    press({400, 590});
    moveTo({420, 300});
    step(3);
    EXPECT_EQ(slider.percent(), 75);
    moveTo({420, 100});
    lift({420, 100});
    wait(0.3f);
    EXPECT_EQ(list.offset().y, 0);
    list.jumpToTop();
    EXPECT_EQ(slider.percent(), 0);
}

TEST_F(GuiScrolling, AScrollViewDragsCoastsAndZoomsAboutTheFingers)
{
    auto& view = add<ScrollView>();
    view.initWithViewSize({400, 400});
    view.setContentSize({2000, 2000});
    view.setContentOffset({-800, -800});
    view.setMaxScale(1.5f);

    pull({100, 100}, {150, 200});
    EXPECT_EQ(view.contentOffset(), (Point{-750, -700}));
    drag({200, 100}, {100, 100}, 0.1f);
    wait(3);
    EXPECT_LT(view.contentOffset().x, -950);

    press({150, 200});
    press({250, 200}, 1);
    // The fingers go from 100 to 200 apart, which asks for a scale of 2 and is capped at 1.5.
    // Their new midpoint is 250, and the content below that point must stay put; zooming about the
    // old midpoint, 200, would carry it to 275.
    const Point between = view.container()->toLocal({250, 200});
    moveTo({350, 200}, 1);
    EXPECT_EQ(view.zoomScale(), 1.5f);
    EXPECT_NEAR(view.container()->toWorld(between).x, 250, 0.01);
    lift({350, 200}, 1);
    lift({150, 200});
    EXPECT_FALSE(view.isDragging());
}

TEST_F(GuiScrolling, ATableViewKeepsOnlyTheCellsInSight)
{
    struct Rows final : TableViewDataSource {
        int cellCount(TableView&) override { return 100; }
        Size cellSize(TableView&, int) override { return {200, 90}; }
        Node* makeCell(TableView&, int) override { return make<Node>(); }
        void cellTapped(TableView&, int index) override { tapped.push_back(index); }
        std::vector<int> tapped;
    } rows;
    auto& table = add<TableView>();
    table.initWithViewSize({200, 400});
    table.setDataSource(&rows);
    table.reloadData();
    EXPECT_EQ(table.container()->children().size(), 5u);

    pull({100, 50}, {100, 350});
    // Rows are 90 high and count from the top, so five fill the 400. After a pull of 300, the tap
    // lies 310 below the start of the content, in row 3; rows 3 to 7 are in sight.
    tap(Point{100, 390});
    EXPECT_EQ(rows.tapped, std::vector{3});
    EXPECT_EQ(table.cellAt(0), nullptr);
    EXPECT_NE(table.cellAt(7), nullptr);
}

} // namespace test

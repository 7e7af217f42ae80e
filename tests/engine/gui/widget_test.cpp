/*
 * Exercises single widgets through the whole path from touch to listener and from picture to
 * screen. Touches are pressed at stage positions and the resulting events collected in the
 * fixture, where takeEvents() empties them between steps; looks are judged by pixels of a captured
 * frame. Pictures are registered before a widget names them. Since y grows upwards on the stage
 * but downwards in an image, the first rows of a picture appear at the upper edge.
 */
#include "engine/gui/gui_test.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"

#include <gtest/gtest-spi.h>

namespace test {

using namespace engine;
using namespace engine::gui;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Stands in for game code that competes with the GUI root for touches. A lower priority number is
// asked earlier, so 5 puts it behind the root and -5 in front.
struct Backdrop : Layer {
    explicit Backdrop(int priority)
    {
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(priority);
        setTouchEnabled(true);
    }
    // The count is at least 1 after the increment, so the result is true and the touch is claimed.
    bool touchBegan(const Touch&) override { return ++touches; }
    int touches = 0;
};

} // namespace

TEST_F(GuiTest, TheFourStatesAreSeparate)
{
    addPicture("on.png", 8, 8, kRed);
    addPicture("off.png", 8, 8, kBlue);
    auto& panel = put<Panel>(root, {0, 0, 400, 400});
    auto& button = put<Button>(panel, {100, 100, 100, 100});
    button.setPictures("on.png", "", "off.png");
    listenTo(button);

    struct Case {
        bool enabled, parentEnabled, visible, touchable, bright;
        Color shown;
        bool answers;
    };
    // Disabling the button or its parent takes away both picture and touches. The other switches
    // act on one side alone: a hidden button still answers, one with touch off still shows its
    // normal picture, and one that isn't bright shows the third picture but answers.
    for (const Case c :
         {Case{true, true, true, true, true, kRed, true}, Case{false, true, true, true, true, kBlack, false},
          Case{true, false, true, true, true, kBlack, false}, Case{true, true, false, true, true, kBlack, true},
          Case{true, true, true, false, true, kRed, false}, Case{true, true, true, true, false, kBlue, true}}) {
        button.setEnabled(c.enabled);
        panel.setEnabled(c.parentEnabled);
        button.setVisible(c.visible);
        button.setTouchEnabled(c.touchable);
        button.setBright(c.bright);
        EXPECT_EQ(pixelAt(capture(), {150, 150}), c.shown);
        tap(Point{150, 150});
        EXPECT_EQ(!takeEvents().empty(), c.answers);
    }
}

TEST_F(GuiTest, ATouchEndsOrIsCancelledEvenWhenItsWidgetSwitchesItselfOff)
{
    auto& button = put<Button>(root, {100, 100, 100, 100});
    button.setTouchListener([&](Widget* sender, Event event) {
        events.push_back(event);
        // Switches touch off on Began and Moved, and on again with Cancelled. A touch under way
        // must still reach its end, and the second tap gets through just because the first touch
        // was cancelled.
        sender->setTouchEnabled(event == Event::Cancelled);
    });

    press({110, 120});
    moveTo({300, 130});
    EXPECT_FALSE(button.isPressed());
    // Lifting outside the button yields Cancelled, not Ended, though the end position is still
    // recorded.
    lift({300, 130});
    EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Moved, Event::Cancelled}));
    EXPECT_EQ(button.touchStart(), (Point{110, 120}));
    EXPECT_EQ(button.touchEnd(), (Point{300, 130}));

    tap(Point{150, 150});
    EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));
}

TEST_F(GuiTest, TheRootClaimsOnlyWhatHitsAWidgetAndOneFingerAtATime)
{
    auto& behind = add<Backdrop>(5);
    // The window clips at x 150, so the button's right half, from 150 to 200, can be neither seen
    // nor touched. The tap at 180 therefore falls through to the backdrop, like the one on the
    // bare panel.
    auto& window = put<Panel>(root, {0, 0, 150, 400});
    window.setClipping(true);
    listenTo(put<Button>(window, {100, 100, 100, 100}));

    tap(Point{50, 50});
    tap(Point{180, 150});
    EXPECT_EQ(behind.touches, 2);

    press({120, 150});
    // The second finger lands on the button while the first holds it. The button hears nothing of
    // it, and the backdrop's count stays at 2, so the touch isn't passed on either.
    press({130, 150}, 1);
    lift({130, 150}, 1);
    lift({120, 150});
    EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));
    EXPECT_EQ(behind.touches, 2);
}

TEST_F(GuiTest, AListenerMayTearDownTheWholeScreen)
{
    for (const Event fatal : {Event::Began, Event::Ended}) {
        auto& other = add<Root>();
        auto& list = put<ListView>(other, {0, 0, 200, 200});
        put<Button>(list, {0, 0, 200, 100}).setTouchListener([&](Widget*, Event event) {
            events.push_back(event);
            // The removal takes away the root, the list and the button whose listener is running.
            // No event may follow: after a fatal Began, the lift of the same tap must find nobody.
            if (event == fatal)
                other.removeFromParent();
        });
        tap(Point{100, 150});
        EXPECT_EQ(takeEvents().back(), fatal);
    }
}

TEST_F(GuiTest, LookupTakesTheNearestMatchAndClonesAreDeep)
{
    auto& cell = put<Panel>(root, {0, 0, 200, 200}, "cell");
    auto& frame = put<ImageView>(cell, {0, 0, 100, 100}, "frame");
    auto& inner = put<gui::Label>(frame, {}, "text");
    auto& outer = put<gui::Label>(cell, {}, "text");
    inner.setText("inner");
    // A plain node with tag 7, not a widget: the clone leaves it out, and removeAllWidgets()
    // leaves it in place.
    frame.addChild(make<Node>(), 0, 7);
    // The label inside the frame was added earlier, but the one directly in the cell is nearer to
    // the root and wins. A path reaches the deeper one.
    EXPECT_EQ(root.find("text"), &outer);
    EXPECT_EQ(root.find("frame/text"), &inner);
    EXPECT_EQ(root.findOptional("absent"), nullptr);
    expectMiss("widget: text");
    // A match by name with the wrong type counts as a miss, and is reported like one.
    EXPECT_EQ(root.find<Button>("text"), nullptr);

    Widget* twin = cell.clone();
    inner.setText("changed");
    EXPECT_EQ(twin->find<gui::Label>("frame/text")->text(), "inner");
    EXPECT_EQ(twin->find("frame")->nodeByTag(7), nullptr);

    frame.removeAllWidgets();
    EXPECT_NE(frame.nodeByTag(7), nullptr);
    EXPECT_TRUE(frame.childWidgets().empty());
}

TEST_F(GuiTest, AnImageHoldsItsChildrenAboutItsCentreAndFadesThem)
{
    Image halves = Image::filled(40, 20, kRed);
    // Fills the 20 columns from x 20 on, row by row: 400 pixels for 20 rows. The picture is red on
    // the left and green on the right.
    for (int i = 0; i < 400; ++i)
        halves.at(20 + i % 20, i / 20) = kGreen;
    addPicture("halves.png", halves);
    auto* image = make<ImageView>("halves.png");
    image->setPosition({200, 200});
    root.addWidget(image);
    image->setFlipped(true, false);
    // Centred on 200 and 40 wide, the image starts at 180. Mirrored, its left half is the green
    // one.
    EXPECT_EQ(pixelAt(capture(), {185, 200}), kGreen);
    image->setPictureRect({20, 0, 20, 20});
    EXPECT_EQ(image->bounds(), (Rect{190, 190, 20, 20}));
    EXPECT_EQ(pixelAt(capture(), {195, 195}), kGreen);

    // Child positions count from the image's centre at (200, 200), not its corner, so this panel
    // covers 250 to 260 and the sprite below is centred on (180, 255).
    auto& child = put<Panel>(*image, {50, 50, 10, 10});
    child.setBackgroundColor(kBlue);
    addPicture("dot.png", 10, 10, kGreen);
    Sprite* plain = Sprite::create("dot.png");
    plain->setPosition({-20, 55});
    image->addChild(plain);
    image->setOpacity(128);
    const Image faded = capture();
    EXPECT_TRUE(isClose(pixelAt(faded, {255, 255}), {0, 0, 128}));
    EXPECT_TRUE(isClose(pixelAt(faded, {180, 255}), {0, 128, 0})) << "a plain node fades with its widget";

    const std::string absolute = Files::instance().fullPath("halves.png");
    ASSERT_TRUE(absolute.starts_with('/'));
    image->setPicture(absolute);
    // A new picture brings back its full size; the 20 x 20 part chosen above no longer applies.
    EXPECT_EQ(image->size(), (Size{40, 20}));

    expectMiss("absent.png");
    image->setPicture("absent.png");
    EXPECT_EQ(image->size(), Size{});
}

TEST_F(GuiTest, SlicedPicturesKeepTheirBordersAndBarsFillToTheirPercent)
{
    Image framed = Image::filled(30, 30, kGreen);
    for (int i = 0; i < 300; ++i)
        framed.at(i % 30, i / 30) = kRed;
    addPicture("framed.png", framed);
    auto& bar = put<LoadingBar>(root, {0, 0, 400, 200});
    bar.setPicture("framed.png");
    bar.setSlice(Margin{10, 10, 10, 5});
    bar.setPercent(25);

    const Image shot = capture();
    // The red top border keeps its 10 pixels, from 190 to 200. Stretched with the picture it would
    // be about 67 high, and the point at 170 would be red too. A quarter of 400 ends the bar at x
    // 100.
    EXPECT_EQ(pixelAt(shot, {50, 195}), kRed);
    EXPECT_EQ(pixelAt(shot, {50, 170}), kGreen);
    EXPECT_EQ(pixelAt(shot, {110, 100}), kBlack);
}

TEST_F(GuiTest, ASliderFillsItsTrackUpToTheThumb)
{
    addPicture("track.png", 12, 12, kBlue);
    addPicture("fill.png", 8, 8, kRed);
    addPicture("thumb.png", 10, 10, kGreen);
    auto& slider = put<Slider>(root, {100, 100, 400, 20});
    slider.setBarPicture("track.png");
    slider.setThumbPictures("thumb.png");
    slider.setTrailPicture("fill.png", 4);

    slider.setPercent(50);
    Image shot = capture();
    // The thumb is centred on 300, halfway along the 400 wide track. With its inset of 4 the trail
    // covers y 104 to 116, which leaves the track visible at 102.
    EXPECT_EQ(pixelAt(shot, {110, 110}), kRed);
    EXPECT_EQ(pixelAt(shot, {290, 110}), kRed);
    EXPECT_EQ(pixelAt(shot, {110, 102}), kBlue) << "inset from the track's edge";
    EXPECT_EQ(pixelAt(shot, {310, 110}), kBlue);

    slider.setPercent(0);
    shot = capture();
    // At zero no piece of the trail may remain, although its picture is 8 wide.
    EXPECT_EQ(pixelAt(shot, {130, 110}), kBlue);
}

TEST_F(GuiTest, TextsStayWithinTheirBoxes)
{
    auto& label = put<gui::Label>(root, {});
    label.setText("A rather long caption for so small a place");
    const Size natural = label.size();
    // With no height given, the text is made smaller to fit the width, below the height of one
    // line. With a height of 200 it wraps instead, onto two lines or more.
    label.setSize({natural.width / 2, 0});
    EXPECT_LE(label.textSize().width, natural.width / 2);
    EXPECT_LT(label.textSize().height, natural.height);
    label.setSize({natural.width / 2, 200});
    EXPECT_GE(label.textSize().height, 2 * natural.height);

    auto& field = put<TextField>(root, {});
    field.setMaxLength(2);
    field.setText("あいう");
    // The limit counts characters, not bytes: each of these takes three bytes in UTF-8.
    EXPECT_EQ(field.text(), "あい");
}

TEST_F(GuiTest, AFlowingPanelFollowsMargins)
{
    auto& panel = put<Panel>(root, {0, 0, 300, 100});
    panel.setFlow(Flow::Row);
    put<Panel>(panel, {0, 0, 50, 20});
    auto& star = put<ImageView>(panel, {0, 0, 40, 40});
    star.setMargin({.left = 30});
    star.setGravity(Gravity::End);
    step();
    // The star starts after the first panel's 50 and its own margin of 30. Across the row,
    // Gravity::End puts it at the bottom, y 0.
    EXPECT_EQ(star.bounds(), (Rect{80, 0, 40, 40}));
}

TEST_F(GuiTest, TheDriverTapsByNameAndFailsWhenAPlayerCouldNot)
{
    auto& list = put<ListView>(root, {0, 0, 200, 200});
    put<Panel>(list, {0, 0, 200, 300});
    auto& button = put<Button>(put<Panel>(list, {0, 0, 200, 100}, "row"), {0, 0, 200, 100}, "go");
    listenTo(button);
    step();

    // EXPECT_FATAL_FAILURE runs its statement in a static function, where neither `this` nor local
    // variables can be used; a static pointer can.
    static GuiTest* self = this;
    EXPECT_FATAL_FAILURE(self->tapWidget("absent"), "No widget");
    // The 300 high filler pushes the row out of the 200 high list, so the tap fails until
    // scrollTo() has brought the button into sight.
    EXPECT_FATAL_FAILURE(self->tapWidget("go"), "off screen");
    scrollTo(button);
    tapWidget("row/go");
    EXPECT_EQ(takeEvents(), (Events{Event::Began, Event::Ended}));

    auto& cover = put<Button>(root, {0, 0, 200, 200}, "cover");
    EXPECT_FATAL_FAILURE(self->tapWidget("go"), "went to the widget cover");
    cover.removeFromParent();
    // Ahead of the root in priority, this backdrop takes the touch before any widget is asked.
    add<Backdrop>(-5);
    EXPECT_FATAL_FAILURE(self->tapWidget("go"), "did not reach");
}

} // namespace test

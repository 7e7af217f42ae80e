/*
 * Loads dialogs from JSON, hangs them under the GUI root and checks how their animations,
 * lifetimes and faulty input are handled. The fixture registers one file whose tracks name widgets
 * by number: 0 is the panel, 1 its icon. play() looks for the newest live instance of a layout, so
 * open() has to come first.
 */
#include "engine/gui/gui_test.h"

namespace test {

using namespace engine;
using namespace engine::gui;

namespace {

constexpr const char* kDialog = R"({
    "root": {"kind": "panel", "size": [200, 100], "children": [{"kind": "image", "name": "icon", "position": [10, 20]}]},
    "animations": [
        {"name": "open", "tracks": [
            {"widget": 0, "property": "scale_x", "keys": [[0, 0.5, "linear"], [1, 1, "linear"]]},
            {"widget": 1, "property": "y", "keys": [[0.5, 100, "linear"], [1, 0, "linear"]]}]},
        {"name": "blink", "loop": true, "tracks": [
            {"widget": 1, "property": "opacity", "keys": [[0, 0, "linear"], [1, 200, "linear"]]}]}]})";

} // namespace

class GuiLayout : public GuiTest {
protected:
    GuiLayout() { addFile("ui/dialog.json", kDialog); }

    Widget& open()
    {
        Widget* dialog = loadLayout("ui/dialog.json");
        root.addWidget(dialog);
        return *dialog;
    }
};

TEST_F(GuiLayout, AnAnimationMovesTheLatestInstanceFromWhereTheGamePutIt)
{
    Widget& earlier = open();
    Widget& dialog = open();
    dialog.setPosition({300, 400});
    int ends = 0;
    const Ref<LayoutAnimation> animation = LayoutAnimation::play("dialog.json", "open", [&] { ++ends; });
    // play() applies time 0 at once. scale_x 0.5 works about the middle, so the 200 wide panel put
    // at x 300 shows 100 wide from 350. The y track adds to the layout's own 20 and holds its
    // first key until 0.5, hence 120.
    EXPECT_EQ(dialog.bounds(), (Rect{350, 400, 100, 100}));
    EXPECT_EQ(dialog.find("icon")->position().y, 120);
    EXPECT_EQ(earlier.scaleX(), 1);

    wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(dialog.bounds(), (Rect{300, 400, 200, 100}));

    animation->start([&] { ++ends; });
    // Time 0.75 lies midway between the keys 100 and 0, so the icon stands at 20 + 50 = 70. stop()
    // leaves it there and doesn't call the end callback.
    animation->setCurrentTime(0.75f);
    animation->stop();
    wait(2);
    EXPECT_EQ(dialog.find("icon")->position().y, 70);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animation->totalTime(), 1);
}

TEST_F(GuiLayout, AnAnimationLoopsAndOutlivesItsWidgets)
{
    Widget& dialog = open();
    const Ref<LayoutAnimation> blink = LayoutAnimation::play("ui/dialog", "blink");
    // Two and a half rounds of a one second loop stop halfway from 0 to 200.
    wait(2.5f);
    EXPECT_NEAR(dialog.find("icon")->opacity(), 100, 1);

    LayoutAnimation::play("dialog", "open", [] { ADD_FAILURE() << "called after the dialog went"; });
    // Removing the dialog ends its animations without a callback; the blink handle stays valid but
    // no longer plays.
    dialog.removeFromParent();
    wait(2);
    EXPECT_FALSE(blink->isPlaying());
    expectMiss("dialog blink");
    EXPECT_EQ(LayoutAnimation::play("dialog", "blink"), nullptr);
}

TEST_F(GuiLayout, DamagedLayoutsAreRefused)
{
    expectMiss("bad.json");
    EXPECT_EQ(loadLayout("bad.json"), nullptr);
    // The last two texts are well-formed JSON: one has a track for widget 1 where the root, widget
    // 0, is alone, the other a track without keys.
    for (
        const char* text : {
            R"({"root": {"kind": "pan)",
            R"([1, 2])",
            R"({"root": {"kind": "panel", "children": [{"kind": "dial"}]}})",
            R"({"root": {"kind": "panel", "children": [7]}})",
            R"({"root": {"kind": "panel"}, "animations": [{"tracks": [{"widget": 1, "property": "x", "keys": [[0, 0, "in"]]}]}]})",
            R"({"root": {"kind": "panel"}, "animations": [{"tracks": [{"widget": 0, "property": "x", "keys": []}]}]})",
        }) {
        addFile("bad.json", text);
        EXPECT_EQ(loadLayout("bad.json"), nullptr) << text;
    }
}

TEST_F(GuiLayout, AbsurdPropertiesDoNoHarm)
{
    addFile("odd.json", R"({"root": {"kind": "pages", "size": [-5, "x"], "children": [
        {"kind": "label", "text": "Hello", "font_size": 1e9, "outline": -3, "size": [1, 0], "scale": [0, 0]},
        {"kind": "slider", "percent": 900, "slice": [-1], "touch": true}]}})");
    Widget* layout = loadLayout("odd.json");
    ASSERT_NE(layout, nullptr);
    root.addWidget(layout);
    drag({0, 0}, {100, 0});
    capture();
}

} // namespace test

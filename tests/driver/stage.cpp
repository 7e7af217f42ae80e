/*
 * Drives the engine off screen, one frame at a time. step() is the centre: it moves the wall clock
 * and calls runFrame(), and waits, gestures and captures all come down to it. Frames, touches and
 * the back key go through overridable methods, so a subclass can route them elsewhere and keep the
 * gestures. The queries walk the running scene in drawing order, and the text searches filter that
 * walk.
 */
#include "driver/stage.h"

#include "engine/base/clock.h"
#include "engine/gui/button.h"
#include "engine/gui/text_widget.h"
#include "engine/input/key_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/text/text_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace test {

using namespace engine;

namespace {

/// The server's threads read it too.
std::atomic<double> now;

// Rounds to the nearest frame, so that a float quotient just below a whole number does not lose
// one. Less than half a frame gives none.
int framesIn(float seconds)
{
    return static_cast<int>(std::lround(seconds / Stage::kFrameSeconds));
}

Rect screen()
{
    return Rect::of({}, Director::instance().visibleSize());
}

// Lists nodes from back to front: children with a negative z-order, the node itself, then the
// other children. A hidden node or a disabled widget takes its whole subtree out of the list.
void collectShown(Node& node, std::vector<Node*>& shown)
{
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    if (!node.isVisible() || (widget && !widget->isEnabled()))
        return;
    const auto& children = node.children();
    // Relies on the children being sorted by z-order: -2, -1, 0, 3 is split just before the 0.
    const auto firstInFront = std::ranges::find_if(children, [](const auto& child) { return child->zOrder() >= 0; });
    std::for_each(children.begin(), firstInFront, [&](const auto& child) { collectShown(*child, shown); });
    shown.push_back(&node);
    std::for_each(firstInFront, children.end(), [&](const auto& child) { collectShown(*child, shown); });
}

} // namespace

Stage::Stage(double startTime)
{
    if (!GlContext::openOffscreen())
        throw std::runtime_error("no off-screen graphics context");
    // Ordinary frames go without rasterising; capture() turns it on for the one frame it reads.
    Graphics::instance().setRasterising(false);
    // Stored before the clock is installed, so the clock gives the start time from its first
    // reading.
    now = startTime;
    setWallClock([] { return now.load(); });
}

Stage::~Stage()
{
    // The director shuts down while the stage's clock still answers; only afterwards is the clock
    // taken away.
    Director::instance().shutDown();
    setWallClock({});
}

void Stage::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so code that runs in the frame already reads the time at its end.
        advanceWallClock(kFrameSeconds);
        runFrame(kFrameSeconds);
    }
}

void Stage::wait(float seconds)
{
    step(framesIn(seconds));
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last. An allowance of two
    // frames means up to three tests, and zero seconds means one test with no step.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

void Stage::advanceWallClock(double seconds)
{
    now += seconds;
}

void Stage::press(Point point, int finger)
{
    sendTouch(TouchPhase::Press, point, finger);
    step();
}

void Stage::moveTo(Point point, int finger)
{
    sendTouch(TouchPhase::Move, point, finger);
    step();
}

void Stage::lift(Point point, int finger)
{
    sendTouch(TouchPhase::Lift, point, finger);
    step();
}

void Stage::tap(Point point)
{
    // Press and lift each step a frame, so even a hold of zero seconds lasts two frames.
    hold(point, 0);
}

void Stage::tap(const Node& node)
{
    // The centre has to be on screen, or the assertion returns without tapping.
    const Point middle = node.toWorld(node.localBounds().centre());
    ASSERT_TRUE(screen().contains(middle)) << "The node is off screen, at " << testing::PrintToString(middle);
    tap(middle);
}

void Stage::hold(Point point, float seconds)
{
    press(point);
    wait(seconds);
    lift(point);
}

void Stage::drag(Point from, Point to, float seconds)
{
    press(from);
    // At least one move is made, even for zero seconds, so the finger reaches `to` before it
    // lifts. Four moves visit a quarter, half, three quarters and the end; the press and the lift
    // add a frame each.
    const int moves = std::max(1, framesIn(seconds));
    for (int move = 1; move <= moves; ++move)
        moveTo(mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    lift(to);
}

void Stage::pressBack()
{
    sendBack();
    step();
}

std::vector<Node*> Stage::shownNodes() const
{
    std::vector<Node*> nodes;
    if (Scene* scene = Director::instance().runningScene())
        collectShown(*scene, nodes);
    return nodes;
}

std::vector<std::string> Stage::shownTexts() const
{
    std::vector<std::string> texts;
    for (const Node* label : shownLabels())
        texts.push_back(textOf(*label));
    return texts;
}

Node* Stage::findText(std::string_view part) const
{
    const std::vector<Node*> labels = shownLabels();
    // Searches from the end of the list, where the nodes in front are, so of two labels that
    // match, the one drawn on top is found.
    const auto found = std::find_if(labels.rbegin(), labels.rend(),
                                    [part](const Node* label) { return textOf(*label).find(part) != part.npos; });
    return found == labels.rend() ? nullptr : *found;
}

Image Stage::capture()
{
    Graphics& graphics = Graphics::instance();
    // Rasterising has to be on while the frame runs, and the image is read after it. Each capture
    // therefore moves the game on by one frame.
    graphics.setRasterising(true);
    step();
    graphics.setRasterising(false);
    return graphics.readFrame();
}

void Stage::screenshot(std::string_view name)
{
    // "title/start" becomes title/start.png under the screens directory, or
    // samples/title/start.png for a sample. A name may contain folders, which are created as
    // needed.
    const auto file =
        std::filesystem::path(OMBRY_SCREENS_DIR) / (sample_ ? "samples" : "") / (std::string(name) + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(capture().savePng(file)) << file;
}

void Stage::runFrame(float seconds)
{
    Director::instance().step(seconds);
}

void Stage::sendTouch(TouchPhase phase, Point point, int finger)
{
    TouchDispatcher& touches = TouchDispatcher::instance();
    switch (phase) {
    case TouchPhase::Press: touches.press(finger, point); break;
    case TouchPhase::Move: touches.move(finger, point); break;
    case TouchPhase::Lift: touches.lift(finger, point); break;
    }
}

void Stage::sendBack()
{
    KeyDispatcher::instance().pressBack();
}

// A node of any other kind gives an empty string, which is how shownLabels() tells labels from the
// rest.
std::string Stage::textOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const TextNode*>(&node))
        return label->text();
    if (const auto* label = dynamic_cast<const gui::TextWidget*>(&node))
        return label->text();
    const auto* button = dynamic_cast<const gui::Button*>(&node);
    return button ? button->title() : "";
}

std::vector<Node*> Stage::shownLabels() const
{
    std::vector<Node*> labels;
    for (Node* label : shownNodes()) {
        // A label counts when it has text, is not fully transparent and overlaps the screen at
        // least in part. That is looser than tap(), which needs the centre on screen.
        if (!textOf(*label).empty() && label->shownColor().a > 0 &&
            screen().intersects(label->toWorld().apply(label->localBounds())))
            labels.push_back(label);
    }
    return labels;
}

Color pixelAt(const Image& image, Point point)
{
    // Turns y over, as points count upwards and rows downwards: in an image 100 high, y = 0 reads
    // row 99 and y = 99 reads row 0. The point must lie inside the image, since y = 100 would ask
    // for row -1.
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

bool isClose(Color actual, Color expected)
{
    constexpr int kTolerance = 3;
    // The channel that differs most decides, alpha included: a difference of 3 still passes, and 4
    // does not.
    return std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b),
                     std::abs(actual.a - expected.a)}) <= kTolerance;
}

} // namespace test

#pragma once

#include "driver/engine_printers.h"
#include "driver/miss_watch.h"
#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gui {
class Widget;
}

namespace test {

/// Runs the engine off screen on a clock of its own, and acts on it as a player would. Points are design points.
///
/// Drawing code runs in every frame, but pixels are only produced for the frames that a test looks at. A miss that the
/// test has not named fails it.
class Stage {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// Where the wall clock starts: noon UTC on Wednesday, 15 January 2025.
    static constexpr double kStartTime = 1736942400;

    explicit Stage(double startTime = kStartTime);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    virtual ~Stage();

    // Time.

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; false when it still does not after `seconds` of game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Moves the wall clock on without any frame passing.
    void advanceWallClock(double seconds);

    // Input, through the real dispatchers. Each of these steps at least one frame.

    void press(engine::Point point, int finger = 0);
    void moveTo(engine::Point point, int finger = 0);
    void lift(engine::Point point, int finger = 0);
    void tap(engine::Point point);
    /// Taps the middle of a node, which must be on screen.
    void tap(const engine::Node& node);
    void hold(engine::Point point, float seconds);
    void drag(engine::Point from, engine::Point to, float seconds = 0.25f);
    void pressBack();

    // Widgets, by name or by "ancestor/name". Of several with one name, those of the foremost GUI root come first, and
    // within a root they count in drawing order.

    std::vector<engine::gui::Widget*> shownWidgets(std::string_view path) const;
    /// Counts only the shown widgets whose middle is neither off screen nor scrolled away; none when there are too few.
    engine::gui::Widget* widgetInSight(std::string_view path, int index = 0) const;
    /// The text of such a label, or the title of such a button.
    std::string textOf(std::string_view path, int index = 0) const;
    /// Taps the middle of a widget. Fails when it is not in sight, or when something else takes the touch.
    void tapWidget(std::string_view path, int index = 0);
    void tapWidget(engine::gui::Widget& widget);
    /// Brings a widget to the middle of its list or scrolling panel.
    void scrollTo(engine::gui::Widget& widget);

    // What is shown.

    /// The visible nodes of the running scene, in drawing order.
    std::vector<engine::Node*> shownNodes() const;
    /// The foremost visible node that is a T; none when there is none.
    template <class T>
    T* shown() const
    {
        T* foremost = nullptr;
        for (engine::Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node))
                foremost = match;
        }
        return foremost;
    }
    /// The texts of the visible labels that are on screen, in drawing order.
    std::vector<std::string> shownTexts() const;
    /// The foremost of those labels whose text contains `part`.
    engine::Node* findText(std::string_view part) const;
    bool shows(std::string_view part) const { return findText(part) != nullptr; }

    /// Steps one frame and answers its pixels.
    engine::Image capture();
    /// capture(), saved as screens/<name>.png in the build directory; below screens/samples/ for a stage that only
    /// stands in for the game, which `./dev screens` then puts on sheets of its own.
    void screenshot(std::string_view name);

    void expectMiss(std::string text) { misses_.expect(std::move(text)); }
    void allowMiss(std::string text) { misses_.allow(std::move(text)); }

protected:
    /// For a fixture whose screen is one that no player sees, such as the kit's sample screen.
    void markAsSample() { sample_ = true; }

    enum class TouchPhase { Press, Move, Lift };

    // How frames and input reach whatever is on stage.
    virtual void runFrame(float seconds);
    virtual void sendTouch(TouchPhase phase, engine::Point point, int finger);
    virtual void sendBack();

private:
    static std::string textOf(const engine::Node& node);
    std::vector<engine::Node*> shownLabels() const;

    MissWatch misses_;
    bool sample_ = false;
};

/// The pixel of a captured frame or a texture under a point, counted from the bottom left.
engine::Color pixelAt(const engine::Image& image, engine::Point point);

/// Whether no channel differs by more than rounding explains.
bool isClose(engine::Color actual, engine::Color expected);

} // namespace test

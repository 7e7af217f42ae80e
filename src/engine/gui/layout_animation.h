#pragma once

#include "engine/action/timeline.h"
#include "engine/base/object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gui {

class Widget;

/// A named movement of the widgets of one loaded layout. Its time advances while they are on stage. Hold it in a Ref to
/// stop or replay it later; it may outlive its widgets, and then does nothing.
class LayoutAnimation : public Object {
public:
    LayoutAnimation();
    ~LayoutAnimation() override;

    /// The animation of the latest layout loaded from a file that is still alive; clones have none. Only the file's
    /// bare name counts, without folder and extension. Reports a miss and answers none when there is no such thing.
    static LayoutAnimation* find(std::string_view file, std::string_view name);
    /// Whether find() would succeed.
    static bool exists(std::string_view file, std::string_view name);
    /// find(), then start().
    static LayoutAnimation* play(std::string_view file, std::string_view name, std::function<void()> onEnd = {});

    /// Plays from the beginning. `onEnd` is called once, unless the animation loops or is stopped before.
    void start(std::function<void()> onEnd = {});
    /// Leaves the widgets as they are.
    void stop();
    bool isPlaying() const { return playing_; }

    float totalTime() const { return timeline_.duration; }
    /// Poses the widgets at once. A time past the end is kept as given, and shows the end.
    void setCurrentTime(float seconds);

    /// For the layout reader: makes the stored animations findable. `widgets` are in reading order. False when the
    /// animations are damaged.
    static bool install(std::string_view file, const Value& animations, const std::vector<Widget*>& widgets);

private:
    class Subject;

    static LayoutAnimation* search(std::string_view file, std::string_view name);
    bool isAlive() const;
    void advance(float seconds);

    std::string file_;
    Timeline timeline_;
    /// One for each track.
    std::vector<std::shared_ptr<Subject>> subjects_;
    float time_ = 0;
    bool playing_ = false;
    std::function<void()> onEnd_;
};

} // namespace engine::gui

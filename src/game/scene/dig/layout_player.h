#pragma once

#include "engine/gui/layout_animation.h"

namespace velorn {

/// Plays one layout animation at a time, and stops it when it is destroyed.
class LayoutPlayer {
public:
    LayoutPlayer() = default;
    LayoutPlayer(const LayoutPlayer&) = delete;
    LayoutPlayer& operator=(const LayoutPlayer&) = delete;
    ~LayoutPlayer() { stop(); }

    /// A missing animation ends at once, so that the screen still goes on.
    void play(std::string_view file, std::string_view name, const std::function<void()>& onEnd = {})
    {
        stop();
        running_ = engine::gui::LayoutAnimation::play(file, name, onEnd);
        if (!running_ && onEnd)
            onEnd();
    }

    void stop()
    {
        if (running_)
            running_->stop();
        running_ = nullptr;
    }

    /// For a screen that keeps the time itself: poses the animation, and answers whether it lasts that long.
    bool playsAt(float seconds)
    {
        if (!running_)
            return false;
        running_->setCurrentTime(seconds);
        return running_->totalTime() >= seconds;
    }

private:
    engine::Ref<engine::gui::LayoutAnimation> running_;
};

} // namespace velorn

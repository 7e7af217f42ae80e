#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"

#include <cstdint>

namespace engine {

class Scene;

/// Runs the frames and decides which scene is on stage.
class Director {
public:
    static Director& instance();

    // The display. The design's width always fills the frame's; the visible height follows from the frame's shape.

    /// In pixels; set by the host.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    void setDesignSize(Size points) { designSize_ = points; }
    Size designSize() const { return designSize_; }
    /// In design points.
    Size visibleSize() const;
    /// The time from one frame to the next at which the host should aim.
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    // Scenes. A change takes effect in the next frame; of several asked for in one frame, the last counts.

    void runScene(Scene* scene) { replaceScene(scene, 0); }
    /// Fades to black and back over `fadeSeconds`. The new scene enters as the fade begins and the old one leaves as it
    /// ends, so both run in between. No touches are delivered meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds);
    /// During a fade, the scene that is coming in.
    Scene* runningScene() const { return scene_; }
    bool isChangingScene() const { return next_ || leaving_; }

    // The frame loop.

    /// One frame: touch moves, actions, updates, timers, the scene change, drawing, and the autorelease pool.
    void step(float seconds);
    std::uint64_t frameCount() const { return frameCount_; }

    /// While paused, frames are drawn but time stands still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While the animation is stopped, step() does nothing at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// Asks the host to close the application after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes all scenes off stage and lets go of them. The host calls this while the graphics context still exists.
    void shutDown();

private:
    Director();
    ~Director();

    void advanceSceneChange(float seconds);
    void beginSceneChange();
    void finishSceneChange();
    static void dismiss(Ref<Scene>& scene);
    void drawFrame();

    Size frameSize_{720, 1280};
    Size designSize_{720, 1280};
    float frameInterval_ = 1.0f / 60;

    Ref<Scene> scene_;
    Ref<Scene> leaving_;
    Ref<Scene> next_;
    float nextFadeSeconds_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;

    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

} // namespace engine

/*
 * Runs the frame loop and moves scenes through three slots. A requested scene waits in next_ until
 * step() reaches the scene change, then becomes scene_, while its predecessor stays in leaving_
 * for as long as a fade lasts. Whichever slot a scene is in, dismiss() ends it.
 */
#include "engine/scene/director.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

#include <cmath>

namespace engine {

Director::Director() = default;
Director::~Director() = default;

Director& Director::instance()
{
    // Never destroyed: scenes must go through shutDown(), not die in whatever order the process exits in.
    static auto* director = new Director;
    return *director;
}

Size Director::visibleSize() const
{
    // A frame of 1080 x 2400 with a design 720 wide gives 2400 * 720 / 1080 = 1600 points of
    // height.
    return {designSize_.width, std::round(frameSize_.height * designSize_.width / frameSize_.width)};
}

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    if (!scene)
        return;
    // A scene still waiting here never entered, so exit() does nothing for it, but its actions and
    // timers are dropped.
    dismiss(next_);
    next_ = scene;
    nextFadeSeconds_ = fadeSeconds;
}

void Director::step(float seconds)
{
    if (!animating_)
        return;
    TouchDispatcher::instance().deliverMoves();
    if (!paused_)
        Scheduler::instance().tick(seconds);
    // Zero seconds hold a running fade still, yet a requested scene enters even while paused.
    advanceSceneChange(paused_ ? 0 : seconds);
    drawFrame();
    ++frameCount_;
    // Last, so that objects released during the frame outlive its drawing.
    drainAutoreleasePool();
}

void Director::shutDown()
{
    TouchDispatcher::instance().cancelAll();
    dismiss(leaving_);
    dismiss(scene_);
    dismiss(next_);
    drainAutoreleasePool();
    // A fade cut off by the shutdown would otherwise leave touches disabled.
    TouchDispatcher::instance().setEnabled(true);
}

void Director::advanceSceneChange(float seconds)
{
    if (leaving_) {
        fadeElapsed_ += seconds;
        // A further change cuts the fade short.
        if (next_ || fadeElapsed_ + Scheduler::kRoundingAllowance >= fadeSeconds_)
            finishSceneChange();
    }
    if (next_)
        beginSceneChange();
}

void Director::beginSceneChange()
{
    TouchDispatcher::instance().setEnabled(false);
    // The inner exchange empties next_ into scene_, and the outer one passes the former scene on
    // to leaving_, which is null for the first scene.
    leaving_ = std::exchange(scene_, std::exchange(next_, nullptr));
    fadeSeconds_ = nextFadeSeconds_;
    fadeElapsed_ = 0;
    // Without a fade the old scene exits before the new one enters; with one they overlap. It also
    // means that leaving_ is set during drawing only if fadeSeconds_ is above zero, as the
    // division in drawFrame() needs.
    if (fadeSeconds_ <= 0)
        dismiss(leaving_);
    scene_->enter();
    if (!leaving_)
        finishSceneChange();
}

void Director::finishSceneChange()
{
    dismiss(leaving_);
    TouchDispatcher::instance().setEnabled(true);
    scene_->finishTransition();
}

void Director::dismiss(Ref<Scene>& scene)
{
    // The slot is emptied first, so handlers called by exit() no longer find the scene in it.
    const Ref<Scene> dismissed = std::exchange(scene, nullptr);
    if (!dismissed)
        return;
    dismissed->exit();
    dismissed->endActivity();
    // Through the pool, so that the scene outlives the nodes that were removed from it in this frame.
    dismissed->retain();
    dismissed->autorelease();
}

void Director::drawFrame()
{
    Graphics& graphics = Graphics::instance();
    const Rect screen = Rect::of({}, visibleSize());
    graphics.beginFrame(screen);

    // A quarter of the way through, the old scene shows under a darkness of 0.5. At one half the
    // darkness is 1, which hides the switch to the new scene.
    const float fadeShare = leaving_ ? fadeElapsed_ / fadeSeconds_ : 1;
    if (Scene* shown = fadeShare < 0.5f ? leaving_ : scene_)
        shown->visit();
    if (leaving_) {
        const float darkness = 1 - std::abs(2 * fadeShare - 1);
        graphics.fillRect(screen, mix(kClear, kBlack, darkness));
    }
    graphics.flush();
}

} // namespace engine

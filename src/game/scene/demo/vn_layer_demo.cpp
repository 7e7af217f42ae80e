/*
 * Drives a story frame by frame over a scene. begin notes the music, builds the nodes and loads
 * the script; from then on update moves the pictures, fades and music on and gives the elapsed
 * time to decode, which runs the script. Touches complete the message, release the script or skip
 * ahead. However the story ends, it goes through finish, which restores the music volume and
 * leaves for the next scene.
 */
#include "game/scene/demo/vn_layer_demo.h"

#include "engine/gui/button.h"
#include "engine/render/color_layer.h"
#include "engine/render/texture_cache.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/demo/demo_message_area.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kTouchPriority = -30000;
constexpr int kBackdropZ = 10;
constexpr int kCoverZ = 20;
constexpr int kSkipButtonZ = 200;
constexpr int kFirstLine = 600;
constexpr engine::Point kSkipButtonCorner{20, 1270};
constexpr engine::Size kCoverSize{1000, 1280};
constexpr engine::Point kCoverCorner{-140, 0};

} // namespace

void VnLayerDemo::begin(const std::string& script, VnLayerDemo::NEXT_SCENE next, VnSceneView* view, bool showNarrator)
{
    next_ = next;
    showNarrator_ = showNarrator;
    engine::TextureCache::instance().purge();
    // Noted before the script can change either, since finish goes back to both.
    musicBefore_ = VnAudioController::getInstance().currentMusic();
    musicVolume_ = view->entity<VnAudioEntity>().musicVolume;
    build();

    // A failed load finishes within this call, so a delegate has to be set before begin to hear of
    // it.
    if (!script_.load(script)) {
        finish();
        return;
    }
    scheduleUpdate();
    takeTouchesAt(kTouchPriority);
}

void VnLayerDemo::build()
{
    messages_ = engine::make<DemoMessageArea>();
    addChild(messages_);
    backdrop_ = engine::make<Node>();
    addChild(backdrop_, kBackdropZ);
    // As wide as the backdrop, so that a fade also covers the sides of a wide window.
    cover_ = engine::make<engine::ColorLayer>(engine::kClear, kCoverSize);
    cover_->setPosition(kCoverCorner);
    addChild(cover_, kCoverZ);

    // The player takes every touch, so it tests the button by itself.
    auto* button = engine::make<engine::gui::Button>();
    button->setName("skipButton");
    button->setPictures("BaseLayout/texture/common_btn_skip.qvp");
    button->setTouchEnabled(false);
    button->setAnchor({0, 1});
    button->setPosition(kSkipButtonCorner);
    addChild(skipButton_ = button, kSkipButtonZ);

    // Both calls use nodes made above, so they come last.
    setCanSkip(false);
    setLine(kFirstLine);
}

void VnLayerDemo::setCanSkip(bool canSkip)
{
    skipButton_->setVisible(canSkip);
}

void VnLayerDemo::onSkip()
{
    if (!skipButton_->isVisible())
        return;
    playSound(VnSeId::Cancel);
    // With an "END:" label further on, the script continues there and can still play its closing
    // words. Completing the message and ending the wait let it run on in the next update.
    const bool hasEnding = script_.SearchLabel("END");
    messages_->completeMessage();
    script_.waitSteps(0);
    if (!hasEnding)
        finish();
}

void VnLayerDemo::finish()
{
    // The end of the script, a skip and a failed load all lead here; only the first call has any
    // effect, so the delegate is told once.
    if (std::exchange(finished_, true))
        return;
    // The delegate or the removal from the parent may drop the last other reference while this
    // method is still running.
    const engine::Ref<VnLayerDemo> keepAlive = this;
    unscheduleUpdate();
    if (delegate_)
        delegate_->onDemoFinished();

    VnAudioController& audio = VnAudioController::getInstance();
    if (next_ == VnLayerDemo::NEXT_SCENE::Stay) {
        if (musicBefore_ == VnBgmId::None)
            audio.stopBackgroundMusic();
        else
            audio.playBackgroundMusic(musicBefore_, true);
        removeFromParent();
    } else {
        changeToNextScene(next_);
    }
    audio.setBackgroundMusicVolume(musicVolume_);
}

void VnLayerDemo::toBackGround()
{
    if (messages_)
        messages_->setSuspended(true);
}

void VnLayerDemo::toForeGround()
{
    if (!messages_)
        return;
    messages_->setSuspended(false);
    VnAudioController::getInstance().stopBackgroundMusic();
    if (music_)
        VnAudioController::getInstance().playBackgroundMusic(music_->id, music_->loops);
}

void VnLayerDemo::touchMoved(const engine::Touch& touch)
{
    messages_->drag(touch.location - touch.start);
}

void VnLayerDemo::touchEnded(const engine::Touch& touch)
{
    if (finished_ || messages_->lift())
        return;
    // The button's corner belongs to it even while skipping is off.
    if (skipButton_->bounds().contains(toLocal(touch.location))) {
        onSkip();
        return;
    }
    // Tested before the message is completed below. A tap during writing therefore only shows the
    // whole text, and it takes a second one to send the script on.
    if (!messages_->isWriting())
        script_.setTouchInfo();
    if (messages_->hasMessage()) {
        messages_->completeMessage();
        for (DemoChara& chara : charas_)
            chara.endTransition();
    }
}

void VnLayerDemo::update(float seconds)
{
    // The first frame only opens the budget; its own time is dropped.
    if (!budget_) {
        budget_ = 0;
        return;
    }
    updateBackground(seconds);
    messages_->advance(seconds, script_.isWaitingForTouch());
    for (DemoChara& chara : charas_)
        chara.update(seconds);
    updateFade(seconds);
    updateMusic(seconds);

    // Time that passes during writing is not saved up, or the script would rush through it as soon
    // as the message is complete.
    if (messages_->isWriting()) {
        budget_ = 0;
    } else {
        *budget_ += seconds;
        decode();
    }
}

void VnLayerDemo::updateBackground(float seconds)
{
    // The new background fades in over one second. The previous one keeps the opacity it had and
    // is removed once the second is over.
    crossFade_ += seconds;
    if (crossFade_ > 1) {
        crossFade_ = 1;
        backdrop_->removeChild(std::exchange(previousBackground_, nullptr));
    }
    if (background_)
        background_->setOpacity(static_cast<int>(crossFade_ * engine::kOpaque));
}

void VnLayerDemo::updateFade(float seconds)
{
    // A fade that is over is still applied in each frame, so Out keeps the cover black until
    // another fade starts. The length must not be 0.
    fadeValue_ += seconds / fadeSeconds_;
    const int done = static_cast<int>(std::clamp(fadeValue_, 0.0f, 1.0f) * engine::kOpaque);
    const int left = engine::kOpaque - done;

    engine::Color color = engine::kClear;
    switch (fade_) {
    case Fade::None: break;
    case Fade::In: color = engine::kBlack.withAlpha(left); break;
    case Fade::Out: color = engine::kBlack.withAlpha(done); break;
    case Fade::Flash: color = engine::kWhite.withAlpha(left); break;
    case Fade::FlashOut: color = engine::Color::clamped(left, left, left); break;
    }
    cover_->setColor(color);
    cover_->setOpacity(color.a);
}

void VnLayerDemo::updateMusic(float seconds)
{
    // The level before clamping shows that a fade has passed its end: at 0.01 with a change of
    // -0.02 it is -0.01, so the fade stops and so does the music.
    const float level = musicLevel_ + musicFadeRate_ * seconds;
    musicLevel_ = std::clamp(level, 0.0f, 1.0f);
    if (level != musicLevel_)
        musicFadeRate_ = 0;
    // The story's music is stopped, not forgotten: it comes back with the application.
    if (level < 0)
        VnAudioController::getInstance().stopBackgroundMusic();
    VnAudioController::getInstance().setBackgroundMusicVolume(musicVolume_ * musicLevel_);
}

} // namespace velorn

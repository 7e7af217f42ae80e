/*
 * Turns a warning condition, passed in once a step, into a timed sequence of layout animations,
 * shader reveal and music. A change of the condition restarts the clock and opens or closes the
 * banner; while the condition holds, each step derives the reveal, the loop and the height from
 * that clock. One flag records that the loop has begun, and it also decides whether a later
 * closing ends with the layout disabled.
 */
#include "game/dig/hud/warning_banner.h"

#include "engine/gui/image_view.h"
#include "game/dig/dig_limits.h"
#include "game/platform/vn_audio_controller.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr std::string_view kFile = "dig_layout/dig_warning.qvs";
// Seconds.
constexpr float kLoopFrom = 1.5f;
constexpr float kSettledAt = 3;
constexpr float kRisePerSecond = 300;
constexpr float kRoomBelowIcons = 200;
constexpr int kRestingOpacity = 80;

/// The picture's alpha says when each point of it appears: those above "rate" are shown, fully opaque.
constexpr std::string_view fsh_warning = R"(
    uniform float rate;
    void main()
    {
        vec4 texel = texture2D(u_texture, v_texCoord);
        float shown = clamp((texel.a - rate) * 20.0, 0.0, 1.0);
        gl_FragColor = vec4(texel.rgb / max(texel.a, 0.004), 1.0) * shown;
    })";

} // namespace

void WarningBanner::initWarning(VnUILayer& uiLayer, float iconY)
{
    // With an iconY of 900 the banner opens at 600 and rests at 700, a climb that takes a third of
    // a second at 300 points a second.
    openingY_ = std::trunc(2 * iconY / 3);
    restingY_ = std::trunc(iconY - kRoomBelowIcons);
    layout_ = disableWidget(uiLayer.addLayout(kFile), {});
    if (layout_)
        layout_->setPosition({0, openingY_});
    program_ = engine::ShaderProgram::create(fsh_warning);
    if (auto* text = gui::find<gui::ImageView>(layout_, "TEXT"))
        text->setShader(program_);
}

void WarningBanner::updateWarning(bool due)
{
    // Only a change acts here; since shown_ starts false, steps without a warning before the first
    // one open and close nothing.
    if (std::exchange(shown_, due) != due) {
        time_ = 0;
        due ? open() : close();
    }
    time_ += kStepSeconds;
    if (due) {
        stayOpen();
    } else if (time_ > kSettledAt && looping_) {
        // A warning that closed before it began to loop stays enabled, folded away by its closing.
        looping_ = false;
        disableWidget(layout_, {});
        if (action_)
            action_->stop();
    }
}

void WarningBanner::play(std::string_view animation)
{
    if (action_)
        action_->stop();
    action_ = gui::LayoutAnimation::play(kFile, animation);
}

void WarningBanner::open()
{
    // A warning that returns before the closing has run out would otherwise still count as
    // looping, and neither the loop nor its music would start again.
    looping_ = false;
    enableWidget(layout_, {});
    play("open");
    VnAudioController::getInstance().stopBackgroundMusic();
    playSound(VnSeId::Warning);
}

void WarningBanner::close()
{
    play("close");
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Dig);
}

void WarningBanner::stayOpen()
{
    // The rate stays at 1 for the first 0.36 seconds, is 0.2 after 1.8 seconds and reaches 0 at
    // 2.16, when the whole picture is out.
    if (program_)
        program_->setUniform("rate", std::clamp(1.2f - time_ / 1.8f, 0.0f, 1.0f));
    if (time_ <= kLoopFrom)
        return;
    if (!std::exchange(looping_, true)) {
        play("loop");
        VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Warning);
    }
    if (time_ < kSettledAt && layout_) {
        layout_->setY(std::min(openingY_ + std::trunc((time_ - kLoopFrom) * kRisePerSecond), restingY_));
        if (Widget* back = layout_->find("back"))
            back->setOpacity(kRestingOpacity);
    }
}

} // namespace velorn

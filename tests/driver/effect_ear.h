#pragma once

#include "engine/scene/scheduler.h"
#include "game/platform/vn_audio_controller.h"

namespace test {

/// Hears whether an effect was played while it lives. An effect sounds once a frame, and the game forgets which ones
/// did at its priority -1 update; just before that, the ear asks for the effect itself and is refused when it has
/// already sounded in that frame.
class EffectEar {
public:
    explicit EffectEar(velorn::VnSeId effect)
    {
        engine::Scheduler::instance().scheduleUpdate(this, kBeforeTheAudioManager, [this, effect](float) {
            heard_ = heard_ || velorn::playSound(effect) == velorn::VnAudioController::kNoSound;
        });
    }
    ~EffectEar() { engine::Scheduler::instance().unscheduleUpdate(this); }
    EffectEar(const EffectEar&) = delete;
    EffectEar& operator=(const EffectEar&) = delete;

    /// Whether it sounded in a frame before the last.
    bool heard() const { return heard_; }

private:
    static constexpr int kBeforeTheAudioManager = -2;
    bool heard_ = false;
};

} // namespace test

/*
 * Runs the bonus scene as a chain of movements, each started when the one before completes:
 * "anm_01" twice, "anm_02", then "anm_03" with the reward's picture. play() starts the chain and
 * state_ records how far it has come. Frame events play the sounds along the way.
 */
#include "game/ui/armature/vn_login_bonus_armature.h"

#include "engine/armature/bone.h"
#include "engine/gui/image_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {

VnLoginBonusArmature* VnLoginBonusArmature::create()
{
    return createWithFile<VnLoginBonusArmature>("screen_anim/login_bonus_battle_anm/login_bonus_battle_anm.qvx",
                                                "login_bonus_battle_anm");
}

void VnLoginBonusArmature::play()
{
    setPosition({360, 512});
    setScale(1.8f);
    playAnimation("anm_01");
    state_ = State::Fight;
}

void VnLoginBonusArmature::cbMovementEvent(Event event, std::string_view movement)
{
    constexpr int kRounds = 2;
    if (event != Event::Complete)
        return;
    switch (state_) {
    case State::Fight:
        // The first completion makes rounds_ 1 and repeats "anm_01"; the second makes it 2, which
        // moves on to the last blow and "anm_02".
        if (++rounds_ >= kRounds)
            state_ = State::LastBlow;
        playAnimation(state_ == State::Fight ? "anm_01" : "anm_02");
        break;
    case State::LastBlow:
        state_ = State::Prize;
        playAnimation("anm_03");
        setupRewardIcon();
        break;
    case State::Prize:
        state_ = State::Done;
        stopAnimation();
        // The base handler is called from this state alone, so onComplete waits for the whole
        // chain. The state is already Done, so a later completion is ignored.
        VnArmature::cbMovementEvent(event, movement);
        break;
    case State::Idle:
    case State::Done: break;
    }
}

void VnLoginBonusArmature::cbFrameEvent(engine::Bone& /*bone*/, std::string_view event)
{
    static constexpr std::pair<std::string_view, VnSeId> kSounds[] = {
        {"fire", VnSeId::EnemyFire}, {"attack", VnSeId::Hit}, {"getItem", VnSeId::ChestOpen}};
    for (const auto& [name, sound] : kSounds) {
        if (name == event)
            playSound(sound);
    }
}

void VnLoginBonusArmature::setupRewardIcon()
{
    // Without this bone the scene still plays, but shows no reward picture.
    engine::Bone* bone = armature().findBone("item");
    if (!bone)
        return;
    auto* image = engine::make<engine::gui::ImageView>();
    VnWidgetFactory::setRewardImage(image, reward);
    bone->setDisplay(image);
}

} // namespace velorn

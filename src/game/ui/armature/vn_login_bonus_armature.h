#pragma once

#include "game/entity/item/reward.h"
#include "game/ui/armature/vn_armature.h"

namespace velorn {

/// The little battle before a commemoration bonus: two rounds of fighting, the last blow, and the prize. `onComplete`
/// runs once, after all of it.
class VnLoginBonusArmature : public VnArmature {
public:
    static VnLoginBonusArmature* create();

    /// Takes its place on the screen and starts.
    void play();

    /// The prize that is shown; set it before play().
    Reward reward;

protected:
    void cbFrameEvent(engine::Bone& bone, std::string_view event) override;
    void cbMovementEvent(Event event, std::string_view movement) override;

private:
    enum class State { Idle, Fight, LastBlow, Prize, Done };

    void setupRewardIcon();

    State state_ = State::Idle;
    int rounds_ = 0;
};

} // namespace velorn

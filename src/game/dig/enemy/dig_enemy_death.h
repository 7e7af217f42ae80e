#pragma once

#include "game/dig/enemy/dig_enemy.h"

namespace velorn {

/// The reaper. It hovers in front of the field, swoops on the party, holds one member for four seconds and then carries
/// it off for good. Only while it has hold of the member can it be hurt.
class dig_enemy_death final : public dig_enemy {
public:
    enum class Mode { New, Hovering, Swooping, Holding, Carrying, Killed };

    void set(int x, int y, const tagEnemyParam* record, int attack) override;
    bool update() override;
    /// The reaper lives in screen points, so `depth` does not move it.
    void render(float depth, float rowPixels) override;
    using dig_enemy::damage;
    void damage(int points) override;
    void kill(KillKind kind) override;

    Mode mode() const { return mode_; }
    bool hasMember() const { return mode_ == Mode::Holding || mode_ == Mode::Carrying; }

private:
    /// The numbers of its animations in the enemy table.
    enum class Pose { Floating, Holding, Dying, Swooping };

    void enter(Mode mode);
    void hover();
    void swoop();
    void hold();
    void carry();
    void holdMemberAt(float row);

    Mode mode_ = Mode::New;
    int modeSteps_ = 0;
    Pose pose_ = Pose::Floating;
    int animationSteps_ = 0;
    /// Of its hem, with y upwards.
    engine::Point screenPosition_;
    /// The cell above the place where it caught the party.
    engine::Point target_;
    int member_ = 0;
    bool memberRemoved_ = false;
};

} // namespace velorn

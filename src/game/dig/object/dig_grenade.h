#pragma once

#include "game/dig/object/dig_stage_obj.h"

namespace velorn {

/// A spark thrown out by a grenade block. It bounces about and then blasts its cell and the four around it; its
/// parameter is what that does to an enemy.
class dig_grenade : public dig_stageObj {
public:
    static constexpr int kFuseSteps = 180;

    void set(float x, float y) override;
    bool update(dig_stage& stage) override;
    void render(float cameraDepth) const override;

private:
    void moveSideways(const dig_stage& stage);
    void moveUpOrDown(const dig_stage& stage);
    void explode(dig_stage& stage) const;

    engine::Point velocity_;
};

} // namespace velorn

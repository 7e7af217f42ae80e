#pragma once

#include "game/dig/enemy/dig_enemy.h"

#include <memory>

namespace engine::gui {
class Widget;
}

namespace velorn {

class dig_chara;

/// Another player's digger, buried in the grid. It calls for help until it is freed, and then shows its message.
class dig_enemy_rescue final : public dig_enemy {
public:
    /// `victimIndex` is the slot of dig_rescue, and `unitId` that of the unit master.
    dig_enemy_rescue(int unitId, int victimIndex);
    ~dig_enemy_rescue() override;

    void initialize(dig_system& system) override;
    void set(int x, int y, const tagEnemyParam* record, int attack) override;
    bool update() override;
    void render(float depth, float rowPixels) override;

    int victimIndex() const { return victimIndex_; }
    /// Also puts out the glow on its cell.
    void setRescued();

private:
    int unitId_;
    int victimIndex_;
    bool rescued_ = false;
    float helpRotation_ = 0;
    float helpScale_ = 0;
    std::unique_ptr<dig_chara> chara_;
    engine::Ref<engine::Sprite> help_;
    engine::Ref<engine::gui::Widget> bubble_;
    float bubbleWidth_ = 0;
};

} // namespace velorn

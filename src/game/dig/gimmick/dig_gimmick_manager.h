#pragma once

#include "game/dig/block_kinds.h"

#include <array>
#include <memory>

namespace velorn {

class VnRenderTexture;
class dig_playerManager;
class dig_system;
class gimmick_base;

/// Gives the rows' environments their rules and their look. Each step, the gimmick of the row in which the first
/// party member stands acts; a gimmick is made when it is first needed and keeps its state from then on.
class dig_gimmickManager {
public:
    dig_gimmickManager();
    dig_gimmickManager(const dig_gimmickManager&) = delete;
    dig_gimmickManager& operator=(const dig_gimmickManager&) = delete;
    ~dig_gimmickManager();

    void initialize(dig_system& system);
    /// Makes the gimmick of an environment, unless it exists or that environment has none.
    void set(int kind);
    /// Triggers a gimmick that exists: 1 makes the water ebb.
    void setParam(int kind, int value);

    void update(dig_playerManager& party);
    /// In place of update() after the goal: only the darkness goes on, to fade.
    void updateGoal(dig_playerManager& party);

    /// Drawn over the finished `field`, whose rows are `scrollOffset` points above their whole-row places: first
    /// layer B (lava, darkness, cold), later the other (water, springs).
    void renderLayerB(float scrollOffset, VnRenderTexture& field);
    void renderLayer(float scrollOffset, VnRenderTexture& field);

private:
    gimmick_base* find(int kind) const;
    void deactivateAll();
    void settleAll();

    dig_system* system_ = nullptr;
    std::array<std::unique_ptr<gimmick_base>, line_state::kCount> gimmicks_;
};

} // namespace velorn

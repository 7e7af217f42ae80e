/*
 * Owns at most one gimmick for each line state and leads them through a step of play. update()
 * clears every active flag, steps the gimmick of single blocks, then a darkness left behind, then
 * the gimmick of the unit's row, and at last settles all that exist. Slots stay null until set()
 * fills them, so each walk over them checks for null. initialize() must come first, as it stores
 * the system that update() reads and new gimmicks are built on.
 */
#include "game/dig/gimmick/dig_gimmick_manager.h"

#include "game/dig/dig_system.h"
#include "game/dig/gimmick/gimmick_block.h"
#include "game/dig/gimmick/gimmick_change.h"
#include "game/dig/gimmick/gimmick_cold.h"
#include "game/dig/gimmick/gimmick_dark.h"
#include "game/dig/gimmick/gimmick_heal.h"
#include "game/dig/gimmick/gimmick_lava.h"
#include "game/dig/gimmick/gimmick_stone.h"
#include "game/dig/gimmick/gimmick_water.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"

namespace velorn {
namespace {

std::unique_ptr<gimmick_base> makeGimmick(int kind, dig_system& system)
{
    switch (kind) {
    case line_state::kWater: return std::make_unique<gimmick_water>(system);
    case line_state::kLava: return std::make_unique<gimmick_lava>(system);
    case line_state::kDark: return std::make_unique<gimmick_dark>(system);
    case line_state::kStone: return std::make_unique<gimmick_stone>(system);
    case line_state::kCold: return std::make_unique<gimmick_cold>(system);
    case line_state::kHeal: return std::make_unique<gimmick_heal>(system);
    case line_state::kChange: return std::make_unique<gimmick_change>(system);
    case line_state::kBlock: return std::make_unique<gimmick_block>(system);
    // Covers kNone and the gaps in the numbering. The slot then stays null, and such a row simply
    // has no gimmick to step.
    default: return nullptr;
    }
}

bool isLineState(int kind)
{
    return kind >= 0 && kind < line_state::kCount;
}

void activateAndStep(gimmick_base* gimmick, dig_playerManager& party)
{
    if (!gimmick)
        return;
    gimmick->active = true;
    gimmick->update(party);
}

} // namespace

// Defaulted here because the header only declares gimmick_base, and unique_ptr needs the complete
// type to delete it.
dig_gimmickManager::dig_gimmickManager() = default;
dig_gimmickManager::~dig_gimmickManager() = default;

void dig_gimmickManager::initialize(dig_system& system)
{
    system_ = &system;
    // Gimmicks of an earlier call go, with their timers. The block gimmick is made at once, since
    // no row has its kind and update() would not make it.
    gimmicks_ = {};
    set(line_state::kBlock);
}

gimmick_base* dig_gimmickManager::find(int kind) const
{
    return isLineState(kind) ? gimmicks_[kind].get() : nullptr;
}

void dig_gimmickManager::set(int kind)
{
    if (isLineState(kind) && !gimmicks_[kind])
        gimmicks_[kind] = makeGimmick(kind, *system_);
}

void dig_gimmickManager::setParam(int kind, int value)
{
    if (gimmick_base* gimmick = find(kind))
        gimmick->trigger = value;
}

void dig_gimmickManager::deactivateAll()
{
    for (const auto& gimmick : gimmicks_) {
        if (gimmick)
            gimmick->active = false;
    }
}

void dig_gimmickManager::update(dig_playerManager& party)
{
    deactivateAll();
    const int here = system_->stage->getLineState(Cell::of(party.getPos(0)).y);

    activateAndStep(find(line_state::kBlock), party);
    // With active cleared, this step lowers the darkness by one level, so a full 80 takes 80 steps
    // to fade. In a dark row it is left to the call below, or it would step twice.
    if (gimmick_base* dark = find(line_state::kDark); dark && here != line_state::kDark)
        dark->update(party);
    set(here);
    activateAndStep(find(here), party);
    settleAll();
}

void dig_gimmickManager::updateGoal(dig_playerManager& party)
{
    deactivateAll();
    // Nothing sets active again here, so the darkness can only fade.
    if (gimmick_base* dark = find(line_state::kDark))
        dark->update(party);
    settleAll();
}

void dig_gimmickManager::settleAll()
{
    for (const auto& gimmick : gimmicks_) {
        if (gimmick)
            gimmick->settle();
    }
}

void dig_gimmickManager::renderLayerB(float scrollOffset, VnRenderTexture& field)
{
    // Slot order is drawing order: lava, then darkness, then cold.
    for (const auto& gimmick : gimmicks_) {
        if (gimmick)
            gimmick->renderLayerB(scrollOffset, field);
    }
}

void dig_gimmickManager::renderLayer(float scrollOffset, VnRenderTexture& field)
{
    for (const auto& gimmick : gimmicks_) {
        if (gimmick)
            gimmick->renderLayer(scrollOffset, field);
    }
}

} // namespace velorn

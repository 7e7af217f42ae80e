#pragma once

#include "game/dig/dig_block.h"

#include <algorithm>

/// The states above 0 of a cell. Each falls by 1 in every step, and its range says how the block moves meanwhile.
namespace velorn::block_state {

/// Up to here the block shakes, the less the nearer the state is to 0.
constexpr int kLastShaking = 100;
constexpr int kStruck = 30;
/// A closed block that a skill shows: it waits until the state has fallen to this, swells once, and closes again.
constexpr int kPop = 200;
/// A block held still until its state is kRelease above one of these, when it closes or opens.
constexpr int kHeldToClose = 500;
constexpr int kHeldToOpen = 800;
constexpr int kRelease = 10;
constexpr int kLastHeld = 999;

constexpr float kPopEnd = 4;

constexpr bool isPopping(int state)
{
    return state > kLastShaking && state < kHeldToClose;
}

constexpr bool isHeld(int state)
{
    return state >= kHeldToClose && state <= kLastHeld;
}

/// How far a popping block has got, as an angle.
constexpr float popPhase(int state)
{
    return std::max(0.0f, static_cast<float>(kPop - state) * 0.5f);
}

/// Closed (-1) or open (0) when the animation is over, and otherwise the state itself.
constexpr int settled(int state)
{
    if (isPopping(state))
        return popPhase(state) > kPopEnd ? -1 : state;
    if (state >= kHeldToClose && state <= kHeldToClose + kRelease)
        return -1;
    return state >= kHeldToOpen && state <= kHeldToOpen + kRelease ? 0 : state;
}

/// Whether the cell value shows a graphic of the block sheet. Only such a cell is animated.
inline bool isDrawn(int value)
{
    const int kind = dig_block::kindOf(value);
    const int hitPoints = dig_block::hitPointsOf(value);
    return kind != block_kind::kEmpty && kind != block_kind::kEnemyPart && kind != block_kind::kVictim &&
           hitPoints != 0 && dig_block::getGrpNo(kind, hitPoints) >= 0;
}

} // namespace velorn::block_state

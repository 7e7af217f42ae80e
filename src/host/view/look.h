#pragma once

#include "engine/base/color.h"

/// The game's look, for what the host draws without a layout.
namespace host::look {

inline constexpr const char* kFont = "fonts/game.ttf";

inline constexpr auto kGround = engine::Color::hex(0x2B1D16);
inline constexpr auto kTan = engine::Color::hex(0xC9A26B);
inline constexpr auto kParchment = engine::Color::hex(0xF4E6C8);
inline constexpr auto kGold = engine::Color::hex(0xF5B83D);
inline constexpr auto kTeal = engine::Color::hex(0x2FA89A);

} // namespace host::look

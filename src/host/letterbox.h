#pragma once

#include "engine/base/geometry.h"

namespace host {

/// The largest rectangle of the game's shape that fits a window, centred in it on whole pixels.
engine::Rect letterbox(engine::Size window);

/// The design point under a pointer, whose place is counted from the window's top left. It lies outside the design
/// area when the pointer is on a bar.
engine::Point designPointAt(engine::Point pointer, engine::Size window);

/// A size of the game's shape that leaves some room on the screen, and at most the game's own.
engine::Size openingSize(engine::Size usableScreen);

} // namespace host

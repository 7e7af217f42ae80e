#pragma once

#include <cstddef>

// What the packer and the game agree on about the effect file: a header, the texture records, then the rows.

namespace common {

enum class EffectBlend { End = -1, Premultiplied, Additive, Normal };

/// How an effect's size changes over its life.
enum class ScaleCurve { Constant, Shrink, Grow, Swell, PopIn };

/// How an effect moves and is drawn. Unless it says otherwise, it goes by its row's velocity and acceleration.
enum class EffectMotion {
    Free = 0,
    /// Outwards from its cell.
    Radial = 1,
    Rise = 10,
    Horizontal = 30,
    /// A picture that points right is turned to point up.
    Vertical = 31,
    Flicker = 50,
    /// Upright, a little above its cell.
    Hover = 90,
    /// As Rise, but turned as its row says.
    Drift = 91,
    /// Trembles; its size tells how much of the shield is left.
    Shield = 98,
    /// Upright, in a colour that the spawner picks.
    Tinted = 99,
    /// Lies among the blocks, and shows only once its cell is opened.
    OnBlock = 100,
    Follow = 101,
    /// Harmless in flight; strikes its target when it arrives.
    Meteor = 102,
    /// Fades in and out, to half strength.
    Fade = 110,
    /// Thrown, spinning, towards the middle of the shaft.
    Toss = 120,
};

namespace effect_file {

constexpr char kPath[] = "dig/ef.qvd";
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kMaxTextures = 256;
constexpr std::size_t kMaxRows = 256;
constexpr std::size_t kTextureNameSize = 64;
/// A row starts with a label that the game does not read.
constexpr std::size_t kLabelSize = 36;
constexpr std::size_t kReservedSize = 32;
/// A flag takes a word, of which only the first byte counts.
constexpr std::size_t kFlagPadding = 3;
constexpr std::size_t kFrameListSize = 120;
/// In a frame list: start again.
constexpr int kFrameRestart = 100;
/// An animated picture has this many square cells across.
constexpr int kSheetColumns = 4;

} // namespace effect_file
} // namespace common

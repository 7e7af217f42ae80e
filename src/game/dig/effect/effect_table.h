#pragma once

#include "common/effect_file.h"
#include "engine/base/geometry.h"
#include "game/dig/effect/effect_rows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorn {

using common::EffectBlend;
using common::EffectMotion;
using common::ScaleCurve;

/// One row of the effect table. Lengths are in cells, with y downwards, and times in steps.
struct tagEffectparam {
    static constexpr int kNone = -1;

    /// The row's own number.
    int type = 0;
    int texture = kNone;
    /// The start is moved by up to this much either way.
    float spread = 0;
    /// Below 1, the effect never times out.
    int lifetime = 0;
    /// The effect stays hidden for a random time shorter than this.
    int startDelay = 0;
    ScaleCurve scaleCurve = ScaleCurve::Constant;
    float scale = 0;
    float scaleRandom = 0;
    EffectMotion motion = EffectMotion::Free;
    /// Steps to a cell of the picture. Negative: the cells are in `frames`. 0: the picture is shown whole.
    int frameDuration = 0;
    int defaultAttack = 0;
    bool hits = false;
    int sound = kNone;
    bool front = false;
    /// A cell for each step.
    std::array<std::uint8_t, common::effect_file::kFrameListSize> frames{};
    engine::Point offset;
    engine::Point velocity;
    engine::Point acceleration;
    /// Degrees, clockwise.
    float rotation = 0;
    float rotationRandom = 0;
    bool flip = false;
};

/// The content of the effect file.
struct EffectTable {
    struct Texture {
        EffectBlend blend = EffectBlend::Premultiplied;
        /// Empty for a number that is not in use.
        std::string file;
    };

    /// None for a file that is cut short.
    static std::optional<EffectTable> read(std::string_view bytes);

    std::vector<Texture> textures;
    /// Rows that the file does not reach are empty.
    std::vector<tagEffectparam> rows = std::vector<tagEffectparam>(effect_row::kCount);
};

} // namespace velorn

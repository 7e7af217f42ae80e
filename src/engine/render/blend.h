#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SourceColor, SourceAlpha, OneMinusSourceAlpha, DestinationColor };

/// How what is drawn combines with what is there: source x `source` + destination x `destination`.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// The default: textures hold premultiplied alpha.
inline constexpr Blend kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
/// For a shader that changes the alpha alone.
inline constexpr Blend kBlendAlpha{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};
inline constexpr Blend kBlendMultiply{BlendFactor::DestinationColor, BlendFactor::Zero};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};

} // namespace engine

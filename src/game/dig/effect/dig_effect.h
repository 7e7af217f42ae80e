#pragma once

#include "engine/render/material.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/effect/effect_table.h"

namespace velorn {

class dig_system;

/// One live effect. The manager calls initialize(), setParam(), set(), setTarget() and setAtk() in that order, then
/// update() once a step until it answers false. Drawing changes nothing and draws no random number.
class dig_effect : public engine::Object {
public:
    static constexpr engine::Point kNoTarget{-1, -1};

    void initialize(dig_system& system, engine::Material picture);
    void setParam(int row, const tagEffectparam& param);
    /// Places the effect in the middle of the cell.
    virtual void set(engine::Point cell);
    virtual void setTarget(engine::Point /*target*/) {}
    virtual void setAtk(int attack) { attack_ = impactAttack_ = attack; }

    virtual bool update() = 0;
    virtual void render(float depth) const = 0;

    int row() const { return param_.type; }
    const tagEffectparam& param() const { return param_; }
    /// The cell that it was spawned at.
    engine::Point origin() const { return origin_; }
    engine::Point position() const { return position_; }
    int attack() const { return attack_; }
    /// Whether the cell that it is in counts as hit.
    bool isHitting() const { return param_.hits || attack_ > 0; }

protected:
    static constexpr engine::Point kHalfCell{0.5f, 0.5f};

    /// One picture on the field, in points.
    struct Stamp {
        /// A part of the texture, in pixels.
        engine::Rect source;
        engine::Point at;
        engine::Size size;
        /// Degrees clockwise, about the anchor.
        float rotation = 0;
        engine::Color color = engine::kWhite;
        engine::Point anchor = engine::kCentreAnchor;
    };

    /// Random hundredths: from 0 to 0.99, and from -1 to 0.99.
    static float randomShare();
    static float randomSwing();

    /// Counts one step, and answers whether the effect is still younger than `lifetime`.
    bool growOlder(int lifetime) { return ++age_ < static_cast<float>(lifetime); }
    /// White, fading away over the last `steps` of `lifetime`.
    engine::Color fadingOut(int lifetime, int steps) const;
    /// Draws nothing without a picture.
    void draw(const Stamp& stamp) const;

    dig_system* system_ = nullptr;
    engine::Material picture_;
    tagEffectparam param_;
    engine::Point origin_;
    engine::Point position_;
    float age_ = 0;
    int attack_ = 0;
    /// What is kept for the moment of arrival by an effect that does no harm on its way.
    int impactAttack_ = 0;
};

} // namespace velorn

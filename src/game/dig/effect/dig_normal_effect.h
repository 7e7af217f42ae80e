#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// The general effect: one picture, which moves, grows and animates as its row says.
class dig_normal_effect final : public dig_effect {
public:
    void set(engine::Point cell) override;
    /// A cell to fly to, unless the motion reads it otherwise: Tinted takes a colour number, Shield a percentage and
    /// Follow a party slot and a lifetime.
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    void startMotion(engine::Point scatter);
    /// False once it has been left far behind.
    bool move(float rate);
    void strike();
    void animate(float rate);
    /// From 0 to 1 over its life; always 0 when it never times out.
    float progress() const;
    float shownScale() const;
    int shownOpacity() const;
    engine::Rect shownCell() const;

    int lifetime_ = 0;
    engine::Point start_;
    engine::Point velocity_;
    engine::Point acceleration_;
    std::optional<engine::Point> target_;
    std::optional<int> followedSlot_;
    float baseScale_ = 0;
    float scale_ = 0;
    float rotation_ = 0;
    /// How far a trembling effect is off its place.
    engine::Point jitter_;
    engine::Color color_ = engine::kWhite;
    float frameTime_ = 0;
    int cell_ = 0;
};

} // namespace velorn

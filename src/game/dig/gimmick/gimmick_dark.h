#pragma once

#include "engine/render/material.h"
#include "game/dig/gimmick/gimmick_base.h"

namespace velorn {

/// Rows in which only a circle around the unit is lit. It steps outside them too, so that the darkness fades.
class gimmick_dark final : public gimmick_base {
public:
    explicit gimmick_dark(dig_system& system);

    void update(dig_playerManager& party) override;
    void renderLayerB(float scrollOffset, VnRenderTexture& field) const override;

private:
    static constexpr int kFullLevel = 80;

    /// Of the light, on the field.
    engine::Point centre_;
    float scale_ = 1;
    int level_ = 0;
    engine::Material light_;
};

} // namespace velorn

#pragma once

#include "engine/render/material.h"
#include "game/dig/gimmick/gimmick_base.h"

namespace velorn {

/// The rows of a hot spring, which give life back.
class gimmick_heal final : public gimmick_base {
public:
    explicit gimmick_heal(dig_system& system);

    void update(dig_playerManager& party) override;
    void renderLayer(float scrollOffset, VnRenderTexture& field) const override;

private:
    int counter_ = 0;
    engine::Material body_;
    engine::Material surface_;
};

} // namespace velorn

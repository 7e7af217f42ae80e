#pragma once

#include "game/dig/gimmick/gimmick_base.h"

#include <optional>

namespace velorn {

/// Rows in which ice grows into the open cells, and hurts the unit when it closes around it.
class gimmick_cold final : public gimmick_base {
public:
    explicit gimmick_cold(dig_system& system);

    void update(dig_playerManager& party) override;
    void renderLayerB(float scrollOffset, VnRenderTexture& field) const override;

private:
    /// A free cell beside ice that is there already. Now and then none, so that ice also starts elsewhere.
    std::optional<Cell> searchColdBlock() const;
    std::optional<Cell> anyFreeColdCell() const;

    float timer_ = 0;
    int iceKind_ = 0;
};

} // namespace velorn

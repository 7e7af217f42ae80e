#pragma once

#include "game/dig/gimmick/gimmick_base.h"

namespace velorn {

/// Rows that burn, except in the cells that have been cooled.
class gimmick_lava final : public gimmick_base {
public:
    using gimmick_base::gimmick_base;

    void update(dig_playerManager& party) override;
    void renderLayerB(float scrollOffset, VnRenderTexture& field) const override;

private:
    float timer_ = 0;
};

} // namespace velorn

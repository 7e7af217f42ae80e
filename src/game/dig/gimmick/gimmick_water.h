#pragma once

#include "engine/render/material.h"
#include "game/dig/gimmick/gimmick_base.h"

#include <optional>

namespace velorn {

/// Flooded rows. The water climbs the screen and slows those under it; a broken plug lets it ebb for a while.
class gimmick_water final : public gimmick_base {
public:
    explicit gimmick_water(dig_system& system);

    void update(dig_playerManager& party) override;
    /// Tells the dig state where the surface is.
    void settle() override;
    void renderLayer(float scrollOffset, VnRenderTexture& field) const override;

private:
    /// Counted from the camera's row.
    std::optional<Rows> floodedRowsInView() const;

    /// Steps of ebb left.
    int countdown_ = 0;
    /// The water's height, in rows.
    float level_ = 1;
    engine::Material body_;
    engine::Material surface_;
};

} // namespace velorn

#pragma once

#include "game/dig/gimmick/gimmick_base.h"

namespace velorn {

/// Rows whose soft ground hardens by itself.
class gimmick_change final : public gimmick_base {
public:
    using gimmick_base::gimmick_base;

    void update(dig_playerManager& party) override;

private:
    float timer_ = 0;
};

} // namespace velorn

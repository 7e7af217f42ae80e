#pragma once

#include "game/ui/touch/vn_layer.h"

namespace velorn {

/// The story player.
class VnLayerDemo : public VnLayer {
public:
    void toBackGround() {}
    void toForeGround() {}
};

} // namespace velorn

#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// The status bar at the top of the screen.
class VnStatusSceneLayer : public VnSceneLayer {
public:
    void setHomeButonEnabled(bool /*enabled*/) {}
};

} // namespace velorn

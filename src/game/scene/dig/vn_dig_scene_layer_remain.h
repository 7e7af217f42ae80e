#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// Tells how far it is to the next check point.
class VnDigSceneLayer_remain : public VnSceneLayer {
public:
    void openRemain(int /*metres*/) {}
};

} // namespace velorn

#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// Hosts the native web view.
class VnWebSceneLayer : public VnSceneLayer {};

} // namespace velorn

#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// The result of a dig.
class VnDigSceneLayer_Clear : public VnSceneLayer {};

} // namespace velorn

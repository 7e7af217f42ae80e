#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// Shows the progress of the asset downloads.
class VnUpdateSceneLayer : public VnSceneLayer {};

} // namespace velorn

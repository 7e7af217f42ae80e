#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// A burst of sparks where each touch starts.
class VnTapEffectSceneLayer : public VnSceneLayer {};

} // namespace velorn

#pragma once

#include "game/framework/vn_scene_layer.h"

namespace velorn {

/// A real scene's layer builds its screen in onEnter(), and derives from VnObserver too to hear of answers.
class VnSkeletonSceneLayer : public VnSceneLayer {};

} // namespace velorn

#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

/// The model for a developer's scene that tries out enemies.
class VnDevEnemySceneModel : public VnSceneModel {};

} // namespace velorn

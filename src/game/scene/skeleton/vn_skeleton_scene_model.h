#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

/// A real scene's model adds its requests here, and overrides cbNetwork() to chain them.
class VnSkeletonSceneModel : public VnSceneModel {};

} // namespace velorn

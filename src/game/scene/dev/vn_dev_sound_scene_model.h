#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

/// The model for a developer's scene that tries out sounds.
class VndevSoundSceneModel : public VnSceneModel {};

} // namespace velorn

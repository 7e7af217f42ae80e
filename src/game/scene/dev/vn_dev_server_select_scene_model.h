#pragma once

#include "game/scene/vn_scene_model.h"

namespace velorn {

/// The choice of server needs no request.
class VnDevServerSelectSceneModel : public VnSceneModel {};

} // namespace velorn

#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

/// The choice of server needs no request.
class VnDevServerSelectSceneModel : public VnSceneModel {};

} // namespace velorn

#pragma once

#include "game/ui/hub/vn_hub_main_layer.h"

namespace velorn {

/// The main layer of the pre-dig scene.
class VnDigStartSceneLayer : public VnHubMainLayer {};

} // namespace velorn

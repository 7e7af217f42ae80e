#pragma once

#include "game/ui/hub/vn_hub_main_layer.h"

namespace velorn {

/// The main layer of the world map.
class VnMapSceneLayer : public VnHubMainLayer {};

} // namespace velorn

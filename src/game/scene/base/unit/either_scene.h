#pragma once

#include "game/scene/base/vn_base_status.h"
#include "game/scene/digstart/vn_dig_start_layer_id.h"

#include <optional>

// For the screens that run both in the home base and in the pre-dig scene.

namespace velorn {

class VnHubLayer;

/// The id of the screen that is entering or showing; none in the home base.
std::optional<VnDigStartLayerId> preDigLayerId(const VnHubLayer& screen);
void openInEitherScene(VnHubLayer& from, kVnBaseStatus atHome, VnDigStartLayerId beforeDig);
void requestDeckEditInEitherScene(VnHubLayer& from);
bool hasRunningRequest(const VnHubLayer& screen);

} // namespace velorn

#pragma once

#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_hub_main_layer.h"

namespace velorn {

/// The main layer of the home base.
class VnBaseSceneLayer : public VnHubMainLayer {
public:
    kVnBaseStatus currentStatus() const { return currentStatus_; }
    kVnBaseStatus nextStatus() const { return nextStatus_; }
    bool isSwitching() const override { return currentStatus_ != nextStatus_; }

protected:
    kVnBaseStatus currentStatus_ = kVnBaseStatus::Home;
    kVnBaseStatus nextStatus_ = kVnBaseStatus::Home;
};

} // namespace velorn

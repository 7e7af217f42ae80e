#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

class VnMaintenanceSceneModel : public VnSceneModel {
public:
    /// Succeeds once the maintenance is over.
    void requestSysInfoHello() { sendHttpRequest(VnEntityId::SysInfo, VnAPI::SysInfoHello); }
};

} // namespace velorn

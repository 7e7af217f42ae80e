#pragma once

#include "game/scene/vn_scene_layer.h"

namespace velorn {

/// The dialogs that the system itself raises, above everything else.
class VnSystemSceneLayer : public VnSceneLayer {
public:
    void openDayDialog(std::string_view /*title*/, std::string_view /*message*/) { setVisible(true); }
    void openNewDataDialog(std::string_view /*title*/, std::string_view /*message*/) { setVisible(true); }
    void openMaintenanceDialog(std::string_view /*title*/, std::string_view /*message*/) { setVisible(true); }
    void openRetryDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*buttonText*/)
    {
        setVisible(true);
    }
    void openDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*buttonText*/)
    {
        setVisible(true);
    }
};

} // namespace velorn

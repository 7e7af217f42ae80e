#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The dig itself.
class VnDigSceneController : public VnSceneController {
public:
    ~VnDigSceneController() override;

    bool init() override;
    /// A dig that cannot start leads back to the map; any other failure may be retried.
    void onFail(VnEntityId id, std::string_view message, bool withoutRetry) override;

    /// The last request that failed with a retry offered; the scene manager tells before it calls onFail().
    void recordFailure(VnAPI api) { failedApi_ = api; }

private:
    VnAPI failedApi_ = VnAPI::None;
};

} // namespace velorn

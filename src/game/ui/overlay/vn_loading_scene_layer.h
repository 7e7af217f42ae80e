#pragma once

#include "game/scene/vn_scene_layer.h"
#include "game/scene/vn_scene_view.h"

namespace velorn {

/// Blocks the screen while requests run, and tells the player when one has failed.
class VnLoadingSceneLayer : public VnSceneLayer {
public:
    void startRequest() { setVisible(++requestCount_ > 0); }
    void endRequest() { setVisible(--requestCount_ > 0); }
    void clearRequest()
    {
        requestCount_ = 0;
        getView()->clearStackErrorHttpRequest();
        setVisible(false);
    }
    void startTipsAndCharacters() {}

    void openConnectErrorDialog(std::string_view /*message*/, bool /*withoutRetry*/) {}
    void openBanUserDialog() {}
    void openInquiryDialog() {}
    void openNewVersionDialog() {}

private:
    int requestCount_ = 0;
};

} // namespace velorn

#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// The maker's logo, shown while the game learns where its server is.
class VnTitleCompanySceneLayer : public VnTitleSceneLayer {
public:
    void keyBackClicked() override {}

protected:
    void onEnter() override;

private:
    void setupServerInformation();
    void next();
};

} // namespace velorn

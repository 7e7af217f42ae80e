#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// One of the screens between the login and the home base.
class VnTitleNewsSceneLayer : public VnTitleSceneLayer {
protected:
    void onArmed() override { titleView().goExit(); }
};

} // namespace velorn

#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// The title screen that holds a VnCommemorateBonusSceneLayer.
class VnTitleCommemorateBonusSceneLayer : public VnTitleSceneLayer {
protected:
    void onEnter() override;
};

} // namespace velorn

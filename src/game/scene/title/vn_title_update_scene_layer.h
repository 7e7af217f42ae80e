#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// Starts the asset downloads. The update panel shows them, and has the view go on when they are done.
class VnTitleUpdateSceneLayer : public VnTitleSceneLayer {
public:
    void keyBackClicked() override {}

protected:
    void onEnter() override;
    void onEntered() override;
    void onExit() override;
};

} // namespace velorn

#pragma once

#include "game/framework/vn_scene_layer.h"

namespace velorn {

/// The dig scene's first layer: it reads the dig's data files under the tips, and then asks the server for the dungeon.
class VnDigSceneLayer : public VnSceneLayer {
protected:
    void onEnter() override;

private:
    void startLoader();
};

} // namespace velorn

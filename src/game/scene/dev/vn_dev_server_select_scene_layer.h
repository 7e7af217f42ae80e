#pragma once

#include "game/framework/vn_scene_layer.h"

namespace velorn {

/// A tester's menu of the places that serve the server information. No road of the game leads here.
class VnDevServerSelectSceneLayer : public VnSceneLayer {
public:
    /// Takes the source that the item is tagged with, starts the account over, and returns to the scene on top of the
    /// stack of scene ids, or to the title when that is empty.
    static void actApi(const engine::Node& item);

protected:
    void onEnter() override;
};

} // namespace velorn

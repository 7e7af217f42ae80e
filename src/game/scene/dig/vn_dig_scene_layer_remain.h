#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/scene/dig/layout_player.h"
#include "game/ui/widgets.h"

namespace velorn {

/// The board that passes by to tell how far it is to the next check point or goal. It takes no touches.
class VnDigSceneLayer_remain : public VnSceneLayer {
public:
    void openRemain(int metres);

protected:
    void onEnter() override;

private:
    Widget* board_ = nullptr;
    LayoutPlayer player_;
};

} // namespace velorn

#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// One of the screens between the login and the home base.
class VnTitleCommemorateBonusSceneLayer : public VnTitleSceneLayer {
protected:
    void onArmed() override { titleView().goDailyBonusFromCommemorate(); }
};

} // namespace velorn

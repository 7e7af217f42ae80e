/*
 * On entry, shows the hub bars and adds a bonus layer, bound to the same view, at z-order 5.
 */
#include "game/scene/title/vn_title_commemorate_bonus_scene_layer.h"

#include "game/scene/title/vn_commemorate_bonus_scene_layer.h"

namespace velorn {

void VnTitleCommemorateBonusSceneLayer::onEnter()
{
    constexpr int kBonusZ = 5;
    showHubBars();
    addChild(createWithView<VnCommemorateBonusSceneLayer>(getView()), kBonusZ);
}

} // namespace velorn

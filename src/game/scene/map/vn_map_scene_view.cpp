#include "game/scene/map/vn_map_scene_view.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/scene/base/vn_base_scene_controller.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/scene/map/vn_map_scene_layer.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

/// Under everything, so that the bar covers it whenever it shows.
constexpr int kStatusBackingZ = -1;

} // namespace

bool VnMapSceneView::initWithControllerModel(VnSceneController* controller, VnSceneModel* model)
{
    VnHubSceneView::initWithControllerModel(controller, model);
    registerStatusLayer();
    registerWebLayer(false);
    addStatusBacking();
    return addChildAsMainLayer(createWithView<VnMapSceneLayer>(this));
}

void VnMapSceneView::addStatusBacking()
{
    // The map begins below the status bar, and the welcome bonus hides the bar: its empty plate stays behind in place
    // of a black band.
    VnUILayer* backing = VnUILayer::createIn(*this, kStatusBackingZ);
    backing->setTouchEnabled(false);
    VnSnapTool::snap(backing->addLayout("BaseLayout/mapStatusBacking.qvs"), VnSnapTool::PLACE::Top);
}

VnMapSceneLayer* VnMapSceneView::mapLayer() const
{
    return dynamic_cast<VnMapSceneLayer*>(getMainLayer());
}

void VnMapSceneView::onEnter()
{
    // Only now has the status bar entered too, whose home button the main layer turns off.
    if (VnMapSceneLayer* main = mapLayer())
        main->startLoading();
}

void VnMapSceneView::message_shortcut(VnShortcutId id)
{
    if (id == VnShortcutId::Dungeon) {
        VnSceneManager::getInstance().changeScene<VnMapSceneController>();
        return;
    }
    using enum NeedUpdateKind;
    auto& selections = entity<VnFllowEntity>();
    for (const NeedUpdateKind reason : {MapForItem, MapForQuest, MapForEvent})
        selections.setNeedUpdate(reason, false);
    selections.saveShortcutId(id);
    VnSceneManager::getInstance().changeScene<VnBaseSceneController>();
}

} // namespace velorn

/*
 * Sets up the pre-dig scene's status bar and main layer, makes its screens, and leads out of the
 * scene. nextLayer() creates the screen for an id and passes it to the main layer, which does the
 * switching. The first screen is not made during initialisation but in onEnter().
 */
#include "game/scene/digstart/vn_dig_start_scene_view.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/scene/base/unit/vn_base_headquarters_deck_edit_layer.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_detail_layer.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"
#include "game/scene/base/vn_base_scene_controller.h"
#include "game/scene/digstart/vn_dig_start_partner_select_layer.h"
#include "game/scene/digstart/vn_dig_start_ready_to_start_layer.h"
#include "game/scene/digstart/vn_dig_start_scene_layer.h"
#include "game/scene/map/vn_map_scene_controller.h"

namespace velorn {

bool VnDigStartSceneView::initWithControllerModel(VnSceneController* controller, VnSceneModel* model)
{
    // If the base set-up fails, neither a status bar nor a main layer is made.
    if (!VnHubSceneView::initWithControllerModel(controller, model))
        return false;
    registerStatusLayer();
    return addChildAsMainLayer(createWithView<VnDigStartSceneLayer>(this));
}

void VnDigStartSceneView::onEnter()
{
    setBackground("kit/bg_mine.qvp");
    // Only now has the status bar entered too, whose home button the main layer switches off.
    if (VnDigStartSceneLayer* main = digStartLayer())
        main->showFirstScreen();
}

VnDigStartSceneLayer* VnDigStartSceneView::digStartLayer() const
{
    // Null if there is no main layer or it is of another type, so callers test the result.
    return dynamic_cast<VnDigStartSceneLayer*>(getMainLayer());
}

VnHubLayer* VnDigStartSceneView::createScreen(VnDigStartLayerId id)
{
    using enum VnDigStartLayerId;
    switch (id) {
    case PartnerSelect: return createWithView<VnDigStartPartnerSelectLayer>(this);
    case ReadyToStart: return createWithView<VnDigStartReadyToStartLayer>(this);
    case DeckEdit: return createWithView<VnBaseHeadquartersDeckEditLayer>(this);
    case UnitList: return createWithView<VnBaseHeadquartersUnitListLayer>(this);
    // The detail ids all make the same kind of layer. They differ only in the id that the main
    // layer keeps as its current one.
    case DetailFromDeckEdit:
    case DetailFromUnitList:
    case DetailFromUnitPanel:
    case DetailFromPartnerSelect:
    case DetailFromReadyToStart: return createWithView<VnBaseHeadquartersUnitDetailLayer>(this);
    case UserData:
    case ItemList: break;
    }
    return nullptr;
}

void VnDigStartSceneView::nextLayer(VnDigStartLayerId id)
{
    VnDigStartSceneLayer* main = digStartLayer();
    // A screen is created only when there is a main layer to take it. An id without a screen, such
    // as ItemList, leaves the present screen in place.
    if (VnHubLayer* screen = main ? createScreen(id) : nullptr)
        main->changeLayer(id, *screen);
}

void VnDigStartSceneView::message_shortcut(VnShortcutId id)
{
    VnSceneManager& scenes = VnSceneManager::getInstance();
    // The map needs no saved shortcut, so this case returns before saveShortcutId(). For other ids
    // the shortcut is saved before the scene changes.
    if (id == VnShortcutId::Dungeon) {
        scenes.changeScene<VnMapSceneController>();
        return;
    }
    entity<VnFllowEntity>().saveShortcutId(id);
    scenes.changeScene<VnBaseSceneController>();
}

} // namespace velorn

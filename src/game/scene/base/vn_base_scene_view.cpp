/*
 * Builds the home base's view and moves it from screen to screen. A shortcut button arrives in
 * message_shortcut, which either leaves for the world map or turns the id into a status for
 * nextLayer; that creates the screen and hands it to the main layer. The chosen shortcut is kept
 * in VnFllowEntity, apart from the lit button. Screens get their common header from the static
 * helpers at the end.
 */
#include "game/scene/base/vn_base_scene_view.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/base_screens.h"
#include "game/scene/base/vn_base_scene_layer.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

bool VnBaseSceneView::initWithControllerModel(VnSceneController* controller, VnSceneModel* model)
{
    if (!VnHubSceneView::initWithControllerModel(controller, model))
        return false;
    registerStatusLayer();
    registerWebLayer(false);
    return addChildAsMainLayer(createWithView<VnBaseSceneLayer>(this));
}

void VnBaseSceneView::onEnter()
{
    setBackground("title/texture/login_bg.qvp");
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Title);
    // Only now has the status bar entered too, by which the screens place themselves.
    if (VnBaseSceneLayer* main = baseLayer())
        main->showFirstScreen();
}

VnBaseSceneLayer* VnBaseSceneView::baseLayer() const
{
    // Null while there is no main layer or it is of another type, so callers test the result.
    return dynamic_cast<VnBaseSceneLayer*>(getMainLayer());
}

void VnBaseSceneView::nextLayer(kVnBaseStatus status)
{
    VnBaseSceneLayer* main = baseLayer();
    // The screen is created only if there is a main layer to take it, so none is made without an
    // owner.
    if (VnHubLayer* screen = main ? BaseScreens::create(status, this) : nullptr)
        main->changeLayer(status, *screen);
}

void VnBaseSceneView::message_shortcut(VnShortcutId id)
{
    // Dungeon is the one shortcut that leaves this scene. Its id is stored before the change, but
    // no button is lit, unlike in goToMap.
    if (id == VnShortcutId::Dungeon) {
        entity<VnFllowEntity>().saveShortcutId(id);
        VnSceneManager::getInstance().changeScene<VnMapSceneController>(false, true);
    } else
        nextLayer(statusOfShortcutButton(id));
}

void VnBaseSceneView::selectShortcut(VnShortcutId id)
{
    entity<VnFllowEntity>().saveShortcutId(id);
    setShortcutCurrentButton(id);
}

void VnBaseSceneView::goToMap(bool clearStack)
{
    // Comes before the scene change, so the stored shortcut is already Dungeon when the map scene
    // is requested.
    selectShortcut(VnShortcutId::Dungeon);
    VnSceneManager::getInstance().changeScene<VnMapSceneController>(false, clearStack);
}

VnUILayer* VnBaseSceneView::createBaseHeader(std::string_view layout, std::string_view title, gui::Listener onBack,
                                             std::string_view contentLayout)
{
    VnUILayer* root = VnUILayer::create();
    Widget* header = root->addLayout(layout);
    if (!header)
        return nullptr;
    // Optional: an empty name gives a root with the header alone, for screens that build their own
    // content.
    if (!contentLayout.empty())
        root->addLayout(contentLayout);
    // The bar's height is given in layout units, so it is scaled by the same fit-to-width factor
    // as the screen.
    root->setY(VnHubLayer::kShortcutBarHeight * VnDevice::getScreenScaleWidthFit());
    root->addTouchPriorityFromParent();

    setEntryTitle(root, title);
    // A layout without a back button is accepted, and an empty listener leaves the button
    // untouched.
    if (Widget* back = header->findOptional("backButton"); back && onBack)
        back->setTouchListener(std::move(onBack));
    return root;
}

void VnBaseSceneView::setEntryTitle(VnUILayer* header, std::string_view title)
{
    // Looks the label up below the root that createBaseHeader returned, so a screen can change its
    // title later.
    setText(header, "contentLabel", title);
}

} // namespace velorn

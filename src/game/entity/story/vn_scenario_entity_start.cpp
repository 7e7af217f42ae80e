// Starting a story, apart from the rest because it is the one place where an entity knows of scenes.

#include "game/entity/story/vn_scenario_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/vn_base_scene_controller.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/tools/text_format.h"

namespace velorn {
namespace {

constexpr int kStoryPlayerTag = 5050;

// Both story kinds end up here and differ just in the script name. The view has to be non-null,
// since it is dereferenced without a test.
VnLayerDemo* play(const std::string& script, VnSceneView* view, VnLayerDemo::NEXT_SCENE next, bool showNarrator)
{
    VnLayerDemo* player = VnLayerDemo::create();
    // Null here means that no layer could be created, and no scene change has been requested. The
    // null of the two start methods below follows a call to changeToNextScene.
    if (!player)
        return nullptr;
    player->setTag(kStoryPlayerTag);
    view->registerDemoLayer(player);
    player->begin(script, next, view, showNarrator);
    return player;
}

} // namespace

// Stay leaves the current scene running, so a caller that passes it with no story due sees no
// change at all.
void changeToNextScene(VnLayerDemo::NEXT_SCENE next)
{
    VnSceneManager& scenes = VnSceneManager::getInstance();
    switch (next) {
    case VnLayerDemo::NEXT_SCENE::Stay: break;
    case VnLayerDemo::NEXT_SCENE::Dig: scenes.changeScene<VnDigSceneController>(); break;
    case VnLayerDemo::NEXT_SCENE::Map: scenes.changeScene<VnMapSceneController>(); break;
    case VnLayerDemo::NEXT_SCENE::Base: scenes.changeScene<VnBaseSceneController>(); break;
    }
}

VnLayerDemo* VnScenarioEntity::startScenario(VnSceneView* view, VnLayerDemo::NEXT_SCENE next, bool showNarrator) const
{
    // Zero counts as a story here, while -1 and -2 do not. Id 7 plays "event_0007"; the padding is
    // a minimum width, so 12345 gives "event_12345".
    if (scenarioMasterId >= 0)
        return play(formatText("event_%04d", scenarioMasterId), view, next, showNarrator);
    changeToNextScene(next);
    return nullptr;
}

VnLayerDemo* VnScenarioEntity::startScenarioWithItemMasterID(VnSceneView* view, int itemMasterId,
                                                             VnLayerDemo::NEXT_SCENE next, bool showNarrator)
{
    // Item ids start at 1, unlike the story ids above, so 0 goes to the next scene. Item 42 plays
    // "item_00042".
    if (itemMasterId >= 1)
        return play(formatText("item_%05d", itemMasterId), view, next, showNarrator);
    changeToNextScene(next);
    return nullptr;
}

} // namespace velorn

/*
 * Chains the world map's loading: the account's answer triggers the request for the current map,
 * and that map's answer tells the controller that loading has finished.
 */
#include "game/scene/map/vn_map_scene_model.h"

#include "game/entity/quest/vn_quest_entity.h"
#include "game/scene/map/vn_map_scene_controller.h"

namespace velorn {

void VnMapSceneModel::cbNetwork(int code, VnEntityId id, VnAPI api)
{
    // Keeps this model alive to the end of the method, even if the base handling gives up the last
    // other reference.
    const engine::Ref<VnMapSceneModel> keepAlive(this);
    VnSceneModel::cbNetwork(code, id, api);
    if (api == VnAPI::UserData)
        syncMap();
    else if (auto* scene = dynamic_cast<VnMapSceneController*>(controller()); scene && api == VnAPI::MapList)
        scene->didFinishMapLoading();
}

void VnMapSceneModel::requestQuestList(bool updateOnly)
{
    entity<VnQuestEntity>().updateOnly = updateOnly;
    sendHttpRequest(VnEntityId::Quest, VnAPI::QuestList);
}

} // namespace velorn

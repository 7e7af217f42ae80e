#include "game/scene/dig/vn_dig_scene_model.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/dig/vn_kept_dig_end_entity.h"
#include "game/entity/user/vn_user_entity.h"

namespace velorn {

void VnDigSceneModel::endDungeon()
{
    // Building the body twice gives the same one: the blocks are moved into the tallies only once.
    if (const auto body = getEntity(VnEntityId::DigDungeon)->fetchRequestBody(VnAPI::DungeonEnd))
        entity<VnKeptDigEndEntity>().keep(VnGameManager::getInstance().getUserEntity().getUserId(), *body);
    sendHttpRequest(VnEntityId::DigDungeon, VnAPI::DungeonEnd);
}

void VnDigSceneModel::cbNetwork(int code, VnEntityId id, VnAPI api)
{
    if (api == VnAPI::DungeonEnd)
        entity<VnKeptDigEndEntity>().forget();
    VnSceneModel::cbNetwork(code, id, api);
}

} // namespace velorn

/*
 * Sends the home base's requests that carry values, and reacts to the reply of a gacha draw. Each
 * request method writes its arguments into an entity and then sends that entity's id with an API
 * value, so the fields have to be filled before sendHttpRequest runs. Replies come in through
 * cbNetwork, which tells them apart by the same pair of id and API.
 */
#include "game/scene/base/vn_base_scene_model.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"

namespace velorn {

void VnBaseSceneModel::cbNetwork(int code, VnEntityId id, VnAPI api)
{
    VnSceneModel::cbNetwork(code, id, api);
    // Both values are compared because requestGachaList uses the Gacha id too, and fetching the
    // list must not mark the unit and class-up lists for update.
    if (id == VnEntityId::Gacha && api == VnAPI::GachaDraw) {
        auto& selections = entity<VnFllowEntity>();
        selections.setNeedUpdate(NeedUpdateKind::UnitList);
        selections.setNeedUpdate(NeedUpdateKind::ClassUpList);
        selections.save();
    }
}

void VnBaseSceneModel::requestGachaGacha(int ggId, int ggmId, int drawNum, VnGachaEntity::PayType payType)
{
    auto& gacha = entity<VnGachaEntity>();
    gacha.gachaGroupId = ggId;
    gacha.gachaGroupMasterId = ggmId;
    gacha.drawCount = drawNum;
    gacha.payType = payType;
    sendHttpRequest(VnEntityId::Gacha, VnAPI::GachaDraw);
}

void VnBaseSceneModel::requestQuestList(bool updateOnly)
{
    entity<VnQuestEntity>().updateOnly = updateOnly;
    sendHttpRequest(VnEntityId::Quest, VnAPI::QuestList);
}

void VnBaseSceneModel::requestQuestRead(int id)
{
    entity<VnQuestEntity>().readQuestId = id;
    sendHttpRequest(VnEntityId::Quest, VnAPI::QuestRead);
}

void VnBaseSceneModel::requestQuestComplete(int id)
{
    auto& quests = entity<VnQuestEntity>();
    // completeQuest changes the local state at once, while completeQuestId tells the request which
    // quest is meant; neither waits for the reply.
    quests.completeQuest(id);
    quests.completeQuestId = id;
    sendHttpRequest(VnEntityId::Quest, VnAPI::QuestComplete);
}

void VnBaseSceneModel::requestInputInviteCode(std::string_view code)
{
    entity<VnFriendInviteMasterEntity>().invitationCode = code;
    sendHttpRequest(VnEntityId::FriendInviteMaster, VnAPI::InviteAdd);
}

} // namespace velorn

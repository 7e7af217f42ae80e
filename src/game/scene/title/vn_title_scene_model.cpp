/*
 * Sends the title scene's requests and drives the login from their answers. The scramble answer
 * leads either to a kept dig's end or straight to the account sync; a sent end leads to that sync
 * once it is answered or dropped. The account's data then brings the device token and, for an
 * account already known here, the game lists.
 */
#include "game/scene/title/vn_title_scene_model.h"

#include "game/entity/dig/vn_kept_dig_end_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_device.h"

namespace velorn {

void VnTitleSceneModel::cbNetwork(int code, VnEntityId id, VnAPI api)
{
    VnSceneModel::cbNetwork(code, id, api);
    // Resumes the login that `sendKeptDigEnd()` held up.
    if (id == VnEntityId::KeptDigEnd && api == VnAPI::DungeonEnd)
        syncAccount();
    if (id != VnEntityId::User)
        return;

    switch (api) {
    case VnAPI::UserRegist: registered_ = true; break;
    case VnAPI::UserInherit: inherited_ = true; break;
    case VnAPI::UserScramble:
        if (isNewOnThisDevice())
            deployAllMasterData();
        // The dig's end goes first, so that the account's data has its coins and experience.
        if (!sendKeptDigEnd())
            syncAccount();
        break;
    case VnAPI::UserData:
        requestDeviceToken();
        // A new account's lists wait until the masters that they are read against have been loaded.
        if (!isNewOnThisDevice())
            requestGameData();
        break;
    default: break;
    }
}

void VnTitleSceneModel::dropKeptDigEnd()
{
    // Forgotten before the sync, so that the refused end is not sent again at the next login.
    entity<VnKeptDigEndEntity>().forget();
    syncAccount();
}

bool VnTitleSceneModel::sendKeptDigEnd()
{
    auto& kept = entity<VnKeptDigEndEntity>();
    // An end kept for this account is sent, and true tells the caller to wait for the answer. With
    // another account's end, or none, the caller syncs at once.
    if (kept.isKeptFor(entity<VnUserEntity>().getUserId())) {
        sendHttpRequest(VnEntityId::KeptDigEnd, VnAPI::DungeonEnd);
        return true;
    }
    // Another account's, which this device no longer plays.
    if (!kept.isEmpty())
        kept.forget();
    return false;
}

void VnTitleSceneModel::syncAccount()
{
    syncUser();
    VnChargeController::updateAllProductInfoList();
}

void VnTitleSceneModel::requestRegisterUser()
{
    // Registration replaces both identifiers, even existing ones, and stores them before the
    // request goes out.
    auto& user = entity<VnUserEntity>();
    user.makeNewUDID();
    user.makeNewVarnexUUID();
    user.saveCoreDataToUserDefault();
    VnDevice::promoStartTutorial();
    sendHttpRequest(VnEntityId::User, VnAPI::UserRegist);
}

void VnTitleSceneModel::requestVarnexAccount()
{
    auto& user = entity<VnUserEntity>();
    // Both gaps are noted before either is filled, so existing identifiers are kept. With only the
    // device identifier missing, that one is made and the user saved once; with neither missing,
    // nothing is saved.
    const bool lacksPortalId = user.getVarnexUUID().empty();
    const bool lacksDeviceId = user.getUDID().empty();
    if (lacksPortalId)
        user.makeNewVarnexUUID();
    if (lacksDeviceId)
        user.makeNewUDID();
    if (lacksPortalId || lacksDeviceId)
        user.save();
    sendHttpRequest(VnEntityId::User, VnAPI::UserInherit);
}

void VnTitleSceneModel::requestDeviceToken()
{
    if (!entity<VnUserEntity>().getDeviceToken().empty())
        sendHttpRequest(VnEntityId::User, VnAPI::PushNotificationIdentifier);
}

void VnTitleSceneModel::requestGameData()
{
    sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitList);
    sendHttpRequest(VnEntityId::DigDeck, VnAPI::DeckList);
    sendHttpRequest(VnEntityId::Item, VnAPI::ItemList);
}

void VnTitleSceneModel::requestInputInviteCode(std::string code)
{
    // The request takes no code of its own, so the entity must hold it first.
    entity<VnFriendInviteMasterEntity>().invitationCode = std::move(code);
    sendHttpRequest(VnEntityId::FriendInviteMaster, VnAPI::InviteAdd);
}

} // namespace velorn

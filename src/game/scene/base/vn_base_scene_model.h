/*
 * Declares the scene model through which the home base's screens send their requests. The inline
 * methods each pass a fixed pair of entity id and API to sendHttpRequest, while the request
 * methods defined out of line first put their arguments into an entity. Several methods share one
 * entity id and differ only in the API, so a reply can be recognised only by both together.
 */
#pragma once

#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/framework/vn_scene_model.h"

namespace velorn {

/// The requests of the home base's screens. Where an operation takes no values, the screen first writes what is to be
/// sent into the entity.
class VnBaseSceneModel : public VnSceneModel {
public:
    // Runs the inherited handling first, then marks the unit and class-up lists for update if the
    // reply belongs to a gacha draw.
    void cbNetwork(int code, VnEntityId id, VnAPI api) override;

    // All four values travel in VnGachaEntity, so a second call overwrites those of the first.
    void requestGachaGacha(int ggId, int ggmId, int drawNum, VnGachaEntity::PayType payType);
    // The flag is written on every call, so the value of an earlier call does not carry over.
    void requestQuestList(bool updateOnly);
    void requestQuestRead(int id);
    /// The quest counts as completed from this call on.
    void requestQuestComplete(int id);
    // Goes to the same entity as requestInviteProgress, with the code placed in invitationCode.
    void requestInputInviteCode(std::string_view code);

    void requestItemList() { sendHttpRequest(VnEntityId::Item, VnAPI::ItemList); }
    void requestGachaList() { sendHttpRequest(VnEntityId::Gacha, VnAPI::GachaList); }

    void requestDeckList() { sendHttpRequest(VnEntityId::DigDeck, VnAPI::DeckList); }
    // Takes no deck, so the edited deck must be in the entity before the call.
    void requestDeckEdit() { sendHttpRequest(VnEntityId::DigDeck, VnAPI::DeckEdit); }
    void requestUnitList() { sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitList); }
    void requestUnitSynth() { sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitSynth); }
    // Names no unit, and neither do synthesis and favourite; the choice has to be in the entity
    // beforehand.
    void requestUnitSell() { sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitSell); }
    void requestUnitFavorite() { sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitFavorite); }
    void requestClassUpList() { sendHttpRequest(VnEntityId::ClassUp, VnAPI::ClassUpList); }
    void requestClassUpExec() { sendHttpRequest(VnEntityId::ClassUp, VnAPI::ClassUpExec); }

    void requestVictimCheck() { sendHttpRequest(VnEntityId::Victim, VnAPI::VictimCheck); }
    void requestVictimList() { sendHttpRequest(VnEntityId::Victim, VnAPI::VictimList); }
    void requestVictimLogs() { sendHttpRequest(VnEntityId::Victim, VnAPI::VictimLogs); }
    void requestFriendList() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendList); }
    void requestFriendAdd() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendAdd); }
    void requestFriendDelete() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendDelete); }
    void requestFriendFavorite() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendFavorite); }
    // Sent as FriendSearchByCode: what is searched for is the friend code in the entity.
    void requestFriendIdSearch() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendSearchByCode); }
    void requestFriendApply() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendApply); }
    void requestInviteProgress() { sendHttpRequest(VnEntityId::FriendInviteMaster, VnAPI::InviteProgress); }
    void requestRankingList() { sendHttpRequest(VnEntityId::Ranking, VnAPI::RankingList); }

    void requestMailList() { sendHttpRequest(VnEntityId::Mail, VnAPI::MailList); }
    void requestSendMail() { sendHttpRequest(VnEntityId::Mail, VnAPI::MailSendToFriend); }
    void requestOpenMail() { sendHttpRequest(VnEntityId::Mail, VnAPI::MailOpen); }
    void requestDeleteMail() { sendHttpRequest(VnEntityId::Mail, VnAPI::MailDelete); }
    void requestReceiveMail() { sendHttpRequest(VnEntityId::Mail, VnAPI::MailReceive); }

    void requestMaps() { sendHttpRequest(VnEntityId::Map, VnAPI::MapMaps); }
    void requestCollectionList() { sendHttpRequest(VnEntityId::Collection, VnAPI::CollectionList); }
    void requestBannerList() { sendHttpRequest(VnEntityId::Banner, VnAPI::BannerList); }
    void requestRecommendList() { sendHttpRequest(VnEntityId::Recommend, VnAPI::RecommendList); }
    void requestVarnexAccount() { sendHttpRequest(VnEntityId::User, VnAPI::UserCheckVarnex); }
    void requestUserData() { sendHttpRequest(VnEntityId::User, VnAPI::UserData); }
    // Sends a request like the others, in spite of its name; nothing is recalculated here.
    void updateStamina() { sendHttpRequest(VnEntityId::User, VnAPI::UserRecoveryStamina); }
    // Asks for MapList, whereas requestMaps asks for MapMaps, both under the Map id.
    void syncMap() { sendHttpRequest(VnEntityId::Map, VnAPI::MapList); }
};

} // namespace velorn

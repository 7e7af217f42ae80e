#pragma once

#include "game/framework/vn_scene_model.h"

#include <string>

namespace velorn {

/// The title scene's requests. It carries a login on by itself: the scramble pattern leads to the account's data, and
/// that to the units, decks and items.
class VnTitleSceneModel : public VnSceneModel {
public:
    void cbNetwork(int code, VnEntityId id, VnAPI api) override;
    /// The server has answered for the kept dig's end with a refusal: it had the end before, or will never take it.
    /// The login goes on without it.
    void dropKeptDigEnd();

    void requestRegisterUser();
    void requestLogin() { sendHttpRequest(VnEntityId::User, VnAPI::UserLogin); }
    /// Asks for the user entity's temporary name.
    void requestNameUser() { sendHttpRequest(VnEntityId::User, VnAPI::UserChangeName); }
    void requestShuffleScramble() { sendHttpRequest(VnEntityId::User, VnAPI::UserScramble); }
    /// Asks for the account that the portal has linked to this installation.
    void requestVarnexAccount();
    void requestDeviceToken();
    void requestGameData();
    void requestInputInviteCode(std::string code);
    void requestRankingList() { sendHttpRequest(VnEntityId::Ranking, VnAPI::RankingList); }
    void requestRankingResult() { sendHttpRequest(VnEntityId::Ranking, VnAPI::RankingResult); }
    void doneRankingResult() { sendHttpRequest(VnEntityId::Ranking, VnAPI::RankingDoneResult); }
    void requestBannerList() { sendHttpRequest(VnEntityId::Banner, VnAPI::BannerList); }
    void requestLoginBonusRead() { sendHttpRequest(VnEntityId::LoginBonus, VnAPI::BonusRead); }

    bool checkEnableGoMaintenance() const { return lastEntityId != VnEntityId::Infomation; }
    /// Whether the account was registered or migrated in this scene.
    bool isNewOnThisDevice() const { return registered_ || inherited_; }

    /// The ranking screen is showing the result of the period that has ended.
    bool showsRankingResult = false;

private:
    /// Sends the end of a dig that never reached the server, when this account has one; false when it has none.
    bool sendKeptDigEnd();
    /// The rest of the login, once the pattern is there: the account's data, and the store's products.
    void syncAccount();

    bool registered_ = false;
    bool inherited_ = false;
};

} // namespace velorn

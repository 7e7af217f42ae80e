#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

class dig_system;

/// The dig screens' way to the server.
class VnDigSceneModel : public VnSceneModel {
public:
    /// The view owns it.
    void setDigSystem(dig_system* system) { system_ = system; }
    dig_system* getDigSystem() const { return system_; }

    void setupDungeon() { sendHttpRequest(VnEntityId::DigDungeon, VnAPI::DungeonStart); }
    /// The end is kept on the device until the server has answered for it, so that a lost one goes at the next login.
    void endDungeon();
    void retireDungeon() { sendHttpRequest(VnEntityId::DigDungeon, VnAPI::DungeonRetire); }
    void continueDungeon() { sendHttpRequest(VnEntityId::DigDungeon, VnAPI::DungeonContinue); }
    void setRescue() { sendHttpRequest(VnEntityId::Victim, VnAPI::VictimAdd); }
    void requestFriendApply() { sendHttpRequest(VnEntityId::Friend, VnAPI::FriendApply); }
    void updateStamina() { sendHttpRequest(VnEntityId::User, VnAPI::UserRecoveryStamina); }
    void requestItemList() { sendHttpRequest(VnEntityId::Item, VnAPI::ItemList); }
    void requestUserSimpleData() { sendHttpRequest(VnEntityId::User, VnAPI::UserSimpleData); }
    void requestTradeItem() { sendHttpRequest(VnEntityId::Item, VnAPI::ItemTrade); }
    void requestTreasureItem() { sendHttpRequest(VnEntityId::Treasure, VnAPI::TreasureList); }

    void cbNetwork(int code, VnEntityId id, VnAPI api) override;

private:
    dig_system* system_ = nullptr;
};

} // namespace velorn

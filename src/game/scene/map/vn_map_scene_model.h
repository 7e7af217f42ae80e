/*
 * Gives the world map one call per server request, each naming the entity and the api involved.
 * cbNetwork() links some of them, so that one answer sets off the next step.
 */
#pragma once

#include "game/framework/vn_scene_model.h"

namespace velorn {

/// The world map's requests. The account's data is always followed by the current map's.
class VnMapSceneModel : public VnSceneModel {
public:
    void cbNetwork(int code, VnEntityId id, VnAPI api) override;

    void requestMaps() { sendHttpRequest(VnEntityId::Map, VnAPI::MapMaps); }
    // Unlike the answer to requestMaps(), the answer to this one leads to didFinishMapLoading(),
    // and so to the start of the map's content.
    void syncMap() { sendHttpRequest(VnEntityId::Map, VnAPI::MapList); }
    void requestMapMission() { sendHttpRequest(VnEntityId::Map, VnAPI::MapMissions); }
    void updateRescue() { sendHttpRequest(VnEntityId::Map, VnAPI::MapRescue); }
    // The flag travels in the quest entity and stays there until the next call sets it again.
    void requestQuestList(bool updateOnly);
    void requestVictimList() { sendHttpRequest(VnEntityId::Victim, VnAPI::VictimList); }
    void requestVictimCheck() { sendHttpRequest(VnEntityId::Victim, VnAPI::VictimCheck); }
    void requestUnitList() { sendHttpRequest(VnEntityId::DigUnit, VnAPI::UnitList); }
    void requestItemList() { sendHttpRequest(VnEntityId::Item, VnAPI::ItemList); }
    void requestRankingList() { sendHttpRequest(VnEntityId::Ranking, VnAPI::RankingList); }
    void requestTreasureList() { sendHttpRequest(VnEntityId::Treasure, VnAPI::TreasureList); }
    void requestLoginBonusRead() { sendHttpRequest(VnEntityId::LoginBonus, VnAPI::BonusRead); }
};

} // namespace velorn

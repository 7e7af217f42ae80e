#pragma once

#include "engine/base/geometry.h"
#include "game/entity/item/reward.h"
#include "game/entity/map/mission_record_sub.h"
#include "game/entity/map/vn_dungeon_master_entity.h"
#include "game/entity/map/vn_map_master_entity.h"
#include "game/entity/map/vn_mission_master_entity.h"
#include "game/entity/map/vn_route_master_entity.h"

#include <map>

namespace velorn {

/// The player's progress on the world map.
///
/// For each visited map it keeps the dungeons and routes last reported, and a snapshot of both as the player was last
/// shown them; the difference is what the world map presents as new. The file holds only ids and progress: everything
/// descriptive is copied from the master tables again when it is read.
///
/// Wherever a lookup takes a map id, kNowMap stands for the map that is shown, and a map not yet visited is empty.
class VnMapEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Map;
    static constexpr int kNowMap = 0;
    static constexpr int kFirstMapId = 1;

    using SubMissonKind = velorn::SubMissonKind;
    using SubMissionKey = velorn::SubMissionKey;
    using MissionRecordSub = velorn::MissionRecordSub;
    using MissionMaster = VnMissionMasterEntity::MissionMaster;

    /// A map that the player may visit. Its event value is the server's, not the master table's.
    using Maps = VnMapMasterEntity::MapMaster;

    struct Route : VnRouteMasterEntity::RouteMaster {
        bool liberated = false;
    };

    struct Vehicle {
        /// An item id.
        int id = 0;
        int num = 0;
    };

    struct Dungeon : VnDungeonMasterEntity::DungeonMaster {
        void setLatestMissionID();
        /// Of the selected mission; 0 when there is no such mission.
        int getGoalDepth() const;
        bool isClearedMission() const;
        /// Counts something that happened in the dig, in both records.
        void accumulateSubMission(SubMissonKind kind, int targetId, int amount);

        /// 0 for a dungeon that was never played.
        int reached = 0;
        int completed = 0;
        /// The furthest mission that is open, and the furthest that is cleared.
        int missionIndex = 0;
        int completedMissionIndex = 0;
        /// Shown on the map.
        bool liberated = false;
        /// Can be chosen.
        bool playable = false;
        bool rescueMode = false;
        /// The largest id among the missions.
        int latestMissionId = 0;
        /// When the dungeon closes, on the server's clock.
        int timeLimit = 0;
        std::vector<MissionMaster> missions;
        std::vector<Vehicle> vehicles;

        // The rest is used only by the dig state's copy.

        /// The place of the dig's mission in `missions`, from 1.
        int selectedMissionNumber = 0;
        /// The player's record before this dig, and the depth at which the dig ended.
        int reachedDepthBefore = 0;
        int reachedDepth = 0;
        /// Progress towards the sub-mission.
        MissionRecordSub subMissionRecord;
        /// What has been broken since the blocks were last tallied for the server.
        MissionRecordSub blockRecord;
    };

    struct Map {
        int id = 0;
        std::vector<Dungeon> dungeons;
        std::vector<Dungeon> dungeonsBefore;
        std::vector<Route> routes;
        std::vector<Route> routesBefore;
    };

    struct Treasure {
        REWARD_TYPE type = REWARD_TYPE::None;
        int id = 0;
    };

    struct Soul {
        int rarity = 0;
        int id = 0;
    };

    /// What one mission of the selected dungeon offers.
    struct MissionTreasures {
        MissionMaster master;
        int missionId = 0;
        int index = 0;
        int stamina = 0;
        int from = 0;
        int to = 0;
        bool playable = false;
        int completed = 0;
        std::vector<Treasure> items;
        std::vector<Soul> souls;
    };

    /// Who holds the depth record of an endless dungeon.
    struct Unlimited {
        int uid = 0;
        std::string username;
        int reachedDepth = 0;
    };

    struct DungeonTreasures {
        int dungeonId = 0;
        std::vector<MissionTreasures> missions;
        /// The player's own record.
        int reachedDepth = 0;
        Unlimited unlimited;
    };

    VnMapEntity();

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    // Choosing the map to show. Each change is saved at once.

    void initStartingTitle();
    void setNowMapNo(int mapId);
    void setDebugMap();
    /// Turns to the map of the playable dungeon with the largest of these ids, and answers that id; 0 for none.
    int setEventMap(const std::vector<int>& dungeonIds);

    // Maps.

    const Maps* getMaps(int mapId) const;
    bool isExistMapWithId(int mapId) const { return getMaps(mapId) != nullptr; }
    /// 0 while there is no event.
    int getEventMapId() const;
    /// The neighbours of the map that is shown. The event map has none.
    int getBeforeMap() const;
    int getNextMap() const;
    bool isExistBeforeMap() const;
    bool isExistNextMap() const;
    /// Where a neighbouring map is placed. All maps share one origin.
    static engine::Point getMapIdToOffset(int /*mapId*/, int /*value*/) { return {}; }
    /// The first map with a playable dungeon that the item master recommends for the item; 0 for none.
    int getItemHoldMap(int itemId) const;

    // Dungeons.

    const Dungeon* getDungeonWithId(int dungeonId) const;
    /// Whether the dungeon is on the map, with at least that mission open.
    bool isExistDungeonWithId(int dungeonId, int minimumMissionIndex) const;
    std::vector<Dungeon> getDungeonList(int mapId = kNowMap) const { return visited(mapId).dungeons; }
    bool isRescueDungeon(int dungeonId) const;
    int getBaseDungeonId() const;
    int getTopDungeonId() const;
    /// The playable dungeon with the newest mission; 0 for none.
    int getLatestDungeonID(int mapId = kNowMap) const;
    bool isExistDoNotPlayDungeon() const;
    bool isExistGuerrillaDungeon() const;
    bool isClearDungeon(int dungeonId, int minimumMissionIndex) const;
    /// The places of the dungeons in the list, from the top of the map down.
    static std::vector<int> getDungeonSortIndexList(const std::vector<Dungeon>& dungeons);
    void cleanupDungeonListAllWifhMapNo(int mapId);

    // What differs from the snapshot.

    std::vector<Route> getNewRootList(int mapId = kNowMap) const;
    /// Whether the map has a different number of routes than at its last snapshot.
    bool isChangedRootCount(int mapId = kNowMap) const;
    /// The routes that the player has seen already.
    std::vector<Route> getOpeningRootList(int mapId = kNowMap) const;
    std::vector<Dungeon> getNewDungeonList(int mapId = kNowMap) const;
    /// The dungeons to draw on entering: as they were in the snapshot, and then the open ones that it lacks.
    std::vector<Dungeon> getOpeningDungeonList(int mapId = kNowMap) const;
    std::vector<Dungeon> getClearDungeonList(int mapId = kNowMap) const;
    std::vector<Dungeon> getNewMissionDungeonList(int mapId = kNowMap) const;

    /// Bring the snapshot of the map that is shown up to date, and save.
    void markRoutesShown();
    void markDungeonsShown();

    /// In the server's order.
    std::vector<Maps> maps;
    std::map<int, Map> mapTable;
    /// Every dungeon that was reported, whatever its map.
    std::map<int, Dungeon> dungeonTable;
    /// The last answer to "map/missions". Never saved.
    DungeonTreasures dungeonTreasures;
    int nowMapId = kFirstMapId;
    /// The map to return to from the event map.
    int lastNormalMapId = kFirstMapId;
    int nowDungeonId = 0;
    int rescueTimeLeft = 0;
    /// While false, no dungeon counts as a rescue dungeon.
    bool rescueUpdated = false;
    std::vector<int> rescueDungeonIds;

private:
    int resolve(int mapId) const { return mapId == kNowMap ? nowMapId : mapId; }
    const Map& visited(int mapId) const;
    /// The map that is shown, when it is one that can have neighbours.
    const Maps* pagedMap() const;

    std::vector<Dungeon> readDungeons(const engine::Value& array) const;
    void applyMapList(const engine::Dictionary& body);
    void applyAllDungeons(const engine::Dictionary& body);
    void applyMissions(const engine::Dictionary& body);

    VnMissionMasterEntity missionMaster_;
};

} // namespace velorn

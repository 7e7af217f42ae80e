#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of the missions of every dungeon. Each lookup gives the first match, or a fresh record.
class VnMissionMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::MissionMaster;

    /// What a player must have, or have done, to enter a mission.
    struct PlayCondition {
        enum class Type { None, UserRank, Quest, Item };

        int id = 0;
        Type type = Type::None;
        int num = 0;
    };

    struct MissionMaster {
        int id = 0;
        int dungeonMasterId = 0;
        /// The place within its dungeon, from 1.
        int missionIndex = 0;
        std::vector<int> subMissions;
        std::vector<int> subMissionRewards;
        int needStamina = 0;
        int exp = 0;
        int startDepth = 0;
        int goalDepth = 0;
        /// Groups of a kind, a count, and that many triples of type, id and amount.
        std::vector<int> completedRewards;
        std::vector<PlayCondition> playConditions;
        std::vector<int> treasures;
        std::vector<int> souls;
        /// The mission whose clearing unlocks this one.
        int conditionDungeonMasterId = 0;
        int conditionMissionIndex = 0;
        int scrollSpeed = 0;
        int maxDeckCost = 0;
        std::vector<int> requireUnitInfo;
        /// Pairs of a reward id and its weight.
        std::vector<int> criticalRewards;
        std::string name;
    };

    VnMissionMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    MissionMaster getMissionMasterFromId(int id) const;
    MissionMaster getMissionMasterFromMissionIndex(int missionIndex) const;
    MissionMaster getMissionMasterFromIdMindex(int dungeonId, int missionIndex) const;
    /// Whether clearing that mission unlocks another, in any dungeon.
    bool isExistNextMission(int dungeonId, int missionIndex) const;

    std::vector<MissionMaster> missions;
};

} // namespace velorn

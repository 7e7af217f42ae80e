#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

enum class DungeonType {
    Normal = 0,
    /// Open for a limited time, and without a bottom: a guerrilla dungeon.
    Endless = 1,
    /// In both event types a goal offers to go straight on to the next mission.
    Event = 2,
    Trial = 3,
    Daily = 4,
    /// A place on the map that has no name plate and is never highlighted.
    Landmark = 1024,
};

constexpr bool isEventDungeon(DungeonType type)
{
    return type == DungeonType::Event || type == DungeonType::Trial;
}

/// The table of every dungeon. Held by the entity manager.
class VnDungeonMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DungeonMaster;

    struct DungeonMaster {
        int id = 0;
        int iconId = 0;
        /// The place on the world map.
        int x = 0;
        int y = 0;
        std::vector<int> segments;
        std::vector<int> blockProbabilities;
        std::vector<int> colorProbabilities;
        std::vector<int> breakpoints;
        /// The items of which the player needs one to enter.
        std::vector<int> vehicleIds;
        std::string dungeonName;
        std::string explain;
        int mapMasterId = 0;
        int dungeonGroupMasterId = 0;
        /// The number within its map.
        int idx = 0;
        int balloonIconId = 0;
        bool unlimited = false;
        DungeonType type = DungeonType::Normal;
    };

    VnDungeonMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// A fresh record when there is none.
    DungeonMaster getDungeonMasterWithId(int id) const;

    std::vector<DungeonMaster> dungeons;
};

} // namespace velorn

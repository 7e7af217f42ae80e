#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of dungeon groups, each with the period in which it is open. Held by the entity manager.
class VnDungeonGroupMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DungeonGroupMaster;

    struct DungeonGroupMaster {
        int id = 0;
        int type = 0;
        bool disabled = false;
        std::string name;
        int startDate = 0;
        int endDate = 0;
    };

    VnDungeonGroupMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const DungeonGroupMaster* getDungeonGroupMasterWithId(int id) const;

    std::vector<DungeonGroupMaster> groups;
};

} // namespace velorn

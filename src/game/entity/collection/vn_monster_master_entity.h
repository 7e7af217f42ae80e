#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of the monsters' names and descriptions.
class VnMonsterMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::MonsterMaster;

    struct MonsterMaster {
        int id = 0;
        int collectionId = 0;
        std::string name;
        std::string explain;
    };

    VnMonsterMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// A fresh record when there is none.
    MonsterMaster getMonsterMasterWithId(int id) const;

    std::vector<MonsterMaster> monsters;
};

} // namespace velorn

/*
 * Holds one row for each player level, with the limits that apply there. The rows are filled by
 * decoding and then looked up by level number.
 */
#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The master table of player levels.
class VnUserLevelMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::UserLevelMaster;

    struct UserLevelMaster {
        int id = 0;
        int lv = 0;
        /// The total that reaches this level.
        int exp = 0;
        int maxStamina = 0;
        int maxDeckCost = 0;
        int maxFriendSlot = 0;
    };

    VnUserLevelMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const UserLevelMaster* getUserLevelMasterFromLv(int lv) const;

    // Public because the field table in the source file names it from outside the class.
    std::vector<UserLevelMaster> levels;
};

} // namespace velorn

/*
 * Declares the table of tutorials that decodeDictionary fills. VnTutorialEntity compares its own
 * list with this one by length, so the number of rows matters as well as their content.
 */
#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The master table of tutorials.
class VnTutorialMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::TutorialMaster;

    struct TutorialMaster {
        int id = 0;
        std::string name;
        std::vector<Reward> rewards;
    };

    VnTutorialMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    // Searches by id, whereas VnTutorialEntity::tutorial goes by position in its list.
    const TutorialMaster* getMaster(int id) const;

    std::vector<TutorialMaster> tutorials;
};

} // namespace velorn

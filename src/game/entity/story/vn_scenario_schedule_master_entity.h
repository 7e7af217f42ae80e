#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The master table that ties stories to the situations in which they are told.
class VnScenarioScheduleMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::ScenarioScheduleMaster;

    struct ScenarioScheduleMaster {
        int id = 0;
        int scenarioMasterId = 0;
        int conditionType = 0;
        /// For an item's story, the item master id.
        int conditionNum = 0;
        /// The story plays as soon as the item is found.
        bool force = false;
    };

    VnScenarioScheduleMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const ScenarioScheduleMaster* getScenarioScheduleMasterWithId(int id) const;
    const ScenarioScheduleMaster* getScenarioScheduleMasterWithConditionNu(int num) const;

    std::vector<ScenarioScheduleMaster> schedules;
};

} // namespace velorn

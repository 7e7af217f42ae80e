#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of every quest.
class VnQuestMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::QuestMaster;

    struct QuestMaster {
        int id = 0;
        std::string name;
        /// When the quest is offered, and what completes it: each a type, with its values parted by commas.
        int activateType = 0;
        std::string activateValues;
        int achieveType = 0;
        std::string achieveValues;
        std::vector<Reward> rewards;
    };

    VnQuestMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const QuestMaster* getMaster(int id) const;

    std::vector<QuestMaster> quests;
};

} // namespace velorn

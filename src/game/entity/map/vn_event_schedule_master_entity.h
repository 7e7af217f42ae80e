#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of timed events.
class VnEventScheduleMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::EventScheduleMaster;

    struct EventScheduleMaster {
        int id = 0;
        std::string name;
        int type = 0;
        std::vector<int> eventItemIds;
        std::vector<int> dungeonMasterIds;
        std::string bannerUrl;
        std::string param1;
        /// Seconds on the server's clock.
        int startDate = 0;
        int endDate = 0;
    };

    VnEventScheduleMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const EventScheduleMaster* getMaster(int id) const;
    /// The events that have not ended by the server's clock, those still to begin among them.
    std::vector<const EventScheduleMaster*> getMasterList() const;

    std::vector<EventScheduleMaster> events;
};

} // namespace velorn

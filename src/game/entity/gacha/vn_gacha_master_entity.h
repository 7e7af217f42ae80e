#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

enum class GachaType { Points = 1, Premium = 2, Event = 3 };

/// The master table of gacha groups, and of the units that each can give.
class VnGachaMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::GachaMaster;

    struct GachaMaster {
        int id = 0;
        int gachaGroupMasterId = 0;
        int rarity = 0;
        int unitMasterId = 0;
        int probability = 0;
    };

    struct GachaGroupMaster {
        /// What an offer's `id` names.
        int id = 0;
        int gachaGroupId = 0;
        int priority = 0;
        int price = 0;
        std::string rarities;
        int startDate = 0;
        int endDate = 0;
        bool disable = false;
        GachaType type{};
        std::string title;
        /// Tickets for one draw.
        int gachaTicket = 0;
        std::string backgroundUrl;
        std::string items;
        std::string treasureSeries;
        /// The unit master ids that the rates dialog shows first, with commas between them.
        std::string pickup;
    };

    VnGachaMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const GachaGroupMaster* getGachaGroupMasterFromId(int id) const;
    const GachaGroupMaster* getGachaGroupMasterFromGroupId(int gachaGroupId) const;

    std::vector<GachaMaster> units;
    std::vector<GachaGroupMaster> groups;
};

} // namespace velorn

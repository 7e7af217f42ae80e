#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of the lines that join dungeons on the world map. Held by the entity manager.
class VnRouteMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::RouteMaster;

    struct RouteMaster {
        int id = 0;
        /// The dungeons at the two ends.
        int toMasterId = 0;
        int fromMasterId = 0;
    };

    VnRouteMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// A fresh record when there is none.
    RouteMaster getRouteMasterWithId(int id) const;

    std::vector<RouteMaster> routes;
};

} // namespace velorn

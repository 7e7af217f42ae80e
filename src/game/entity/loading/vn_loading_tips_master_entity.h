#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The master table of the tips that the loading screen shows.
class VnLoadingTipsMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::LoadingTipsMaster;

    struct LoadingTipsMaster {
        int id = 0;
        std::string title;
        std::string info;
        /// Valid between these two, in seconds.
        int startDate = 0;
        int endDate = 0;
    };

    VnLoadingTipsMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const LoadingTipsMaster* getLoadingTipsMasterFromId(int id) const;
    /// One that is valid now, or none.
    const LoadingTipsMaster* getLoadingTipsMasterRandom() const;

    std::vector<LoadingTipsMaster> tips;
};

} // namespace velorn

#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The master table of the pictures that the loading screen shows.
class VnLoadingImageMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::LoadingImageMaster;

    struct LoadingImageMaster {
        int id = 0;
        int imageId = 0;
        /// Valid between these two, in seconds.
        int startDate = 0;
        int endDate = 0;
    };

    VnLoadingImageMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const LoadingImageMaster* getLoadingImageMasterFromId(int id) const;
    /// One that is valid now, or none.
    const LoadingImageMaster* getLoadingImageMasterRandom() const;

    std::vector<LoadingImageMaster> images;
};

} // namespace velorn

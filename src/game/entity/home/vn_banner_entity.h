#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The pictures of the home screen's carousel and of event news. Kept in memory only.
class VnBannerEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Banner;
    /// The type of a banner that belongs to the news item whose id is its `mid`.
    static constexpr int kInfoType = 6;

    struct Banner {
        /// What the banner leads to: the server sends either a number or a text.
        int mid = 0;
        int type = 0;
        /// The picture, below the asset download address.
        std::string url;
        std::string midText;
    };

    VnBannerEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override { return engine::Dictionary(); }
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// The banners of the home screen.
    std::vector<Banner> getBannerListExcludInfo() const;

    std::vector<Banner> banners;
};

} // namespace velorn

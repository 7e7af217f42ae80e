#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The one setting that outlives an account reset: which server to ask.
class VnDefaultEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Default;

    VnDefaultEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// The index of the server-information source.
    int serverIndex = 0;
};

} // namespace velorn

#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The offers of the shop's exchange tab, and the outcome of the last exchange. Kept in memory only.
class VnExchangeEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Exchange;

    enum class Status { Done = 0, Unanswered = kNoResult, NotOffered = 240001, TooFewSouls = 240003, NoRoom = 240004 };

    struct Exchange {
        int id = 0;
        std::string title;
        Reward product;
        int startDate = 0;
        int endDate = 0;
        bool isOnce = false;
        bool isDone = false;
        std::vector<Reward> cost;
    };

    VnExchangeEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override { return engine::Dictionary(); }
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    std::vector<Exchange> exchanges;
    /// The offer that "exchange/do" sends.
    int selectId = 0;
    Status status = Status::Done;
    Reward reward;
};

} // namespace velorn

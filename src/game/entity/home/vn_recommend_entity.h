#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The entries of the to-do list. Kept in memory only.
class VnRecommendEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Recommend;

    enum class RECOMMEND_TYPE {
        Event = 1,
        GuerrillaDungeon = 2,
        RewardExchange = 3,
        QuestReward = 4,
        DailyQuest = 5,
        WeeklyDungeon = 6,
        GachaPoints = 7,
        UnreadQuest = 8,
        DiscountGacha = 9,
    };

    struct Recommend {
        int id = 0;
        RECOMMEND_TYPE type{};
        int mid = 0;
        int timelimit = 0;
    };

    VnRecommendEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override { return engine::Dictionary(); }
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    std::vector<Recommend> getRecommendListByType(RECOMMEND_TYPE type) const;

    std::vector<Recommend> recommends;
    /// Stays set until a screen clears it.
    bool updated = false;
};

} // namespace velorn

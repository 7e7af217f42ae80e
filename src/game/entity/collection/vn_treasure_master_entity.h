#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The three kinds of treasure series, each with its own tab on the treasure screen.
enum class TreasureType { None, Article, Lithograph, Vehicle };

/// The table of treasure series: sets of parts, found in dungeons, that can be traded for rewards.
class VnTreasureMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::TreasureMaster;

    struct TradeInfo {
        int limit = 0;
        int count = 0;
    };

    struct TreasureReward {
        int infoCount = 0;
        std::vector<Reward> rewards;
    };

    struct SeriesInfo {
        int id = 0;
        TreasureType type = TreasureType::None;
        int rarity = 0;
        std::string name;
        std::vector<TradeInfo> tradeConditions;
        std::vector<TreasureReward> tradeRewards;
        /// Item ids.
        std::vector<int> partIds;
    };

    VnTreasureMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// Each gives the first match, or none.
    const SeriesInfo* getSeriesInfo(int id) const;
    const SeriesInfo* getSeriesInfoByPartId(int partId) const;
    const SeriesInfo* getSeriesInfoByReward(int rewardId) const;

    std::vector<SeriesInfo> series;
};

} // namespace velorn

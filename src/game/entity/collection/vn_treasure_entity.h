#pragma once

#include "game/entity/collection/vn_treasure_master_entity.h"

#include <array>

namespace velorn {

/// How far the player has got with each treasure series. Nothing is kept: every scene asks for the lists it needs.
class VnTreasureEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Treasure;

    using TreasureType = velorn::TreasureType;
    using Reward = velorn::Reward;

    /// A part of a series, and how many of it the player holds.
    struct Treasure {
        int num = 0;
        int id = 0;
    };

    struct TreasureInfo {
        int id = 0;
        bool isTradable = false;
        int requireNum = 0;
        int tradedNum = 0;
        /// A series whose reward is a gacha is drawn with, not traded.
        int gachaId = 0;
        bool hasGacha = false;
        bool unread = false;
        /// When trading ends, on the server's clock.
        int endDate = 0;
        std::vector<Reward> rewards;
        std::vector<Treasure> treasures;
    };

    VnTreasureEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override { return engine::Dictionary(); }
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// None for a type that has no list.
    const std::vector<TreasureInfo>* getTreasureInfoList(TreasureType listType) const;
    std::vector<TreasureInfo>* getTreasureInfoList(TreasureType listType);
    const TreasureInfo* getTreasureInfoFromId(TreasureType listType, int id) const;

    /// The list to ask for, and the one that the answer replaces.
    TreasureType type = TreasureType::None;
    int tradeSeriesId = 0;

private:
    /// Articles, lithographs, vehicles.
    std::array<std::vector<TreasureInfo>, 3> lists_;
};

} // namespace velorn

#pragma once

#include "game/entity/gacha/vn_gacha_master_entity.h"
#include "game/entity/vn_id.h"

namespace velorn {

/// The gachas on offer, and the outcome of the last draw. The offer is saved, but without its rates; a draw never is.
class VnGachaEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Gacha;
    static constexpr int kMaxDrawCount = 10;

    enum class PayType { None = 0, GachaPoint = 1, OmbryCoin = 2, Ticket = 3, Item = 4, Treasure = 5 };

    /// One row of the rates dialog.
    struct Info {
        int rarity = 0;
        float percentage = 0;
        /// Unit master ids.
        std::vector<int> units;
    };

    struct Gacha {
        /// The id of its group master record.
        int id = 0;
        int gachaGroupId = 0;
        std::string name;
        GachaType type{};
        int price = 0;
        /// Below 1 without a discount.
        int discountPrice = 0;
        // The server's number for each way to pay; negative for a way that this gacha does not take.
        int availableOmbryCoin = 0;
        int availableTicket = 0;
        int availablePoint = 0;
        int availableItems = 0;
        int availableTreasureSeries = 0;
        int drawedNum = 0;
        /// Below the asset download address.
        std::string backgroundImage;
        std::vector<Info> infos;
    };

    struct ResultUnits {
        VnID unitId;
        int unitMasterId = 0;
    };

    struct OmbryCoins {
        int free = 0;
        int pay = 0;
    };

    VnGachaEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    const Gacha* getGacha(int index) const;
    bool isExistGachaGroupId(int groupId) const;
    /// Whether `now` has a gacha that `before` lacks.
    static bool isNewGachaList(const std::vector<Gacha>& before, const std::vector<Gacha>& now);
    /// The ids that are in `pickup` first; both halves keep their order.
    static std::vector<int> sortGachaListByPickUp(std::vector<int> ids, const std::vector<int>& pickup);

    const ResultUnits* getMasterIdFromResult(int index) const;
    /// Above 0 when the draw was not made.
    int getDrawErrorFromResult() const { return drawError_; }
    // The balances of the last list or draw.
    OmbryCoins getOmbryCoinsFromResult() const { return ombryCoins_; }
    int getTicketFromResult() const { return tickets_; }
    int getGachaPointFromResult() const { return gachaPoints_; }

    /// Whether the draw came from a treasure event, so that its presentation returns there.
    bool getisTreasure() const { return isTreasure_; }
    void setisTreasure(bool isTreasure) { isTreasure_ = isTreasure; }

    std::vector<Gacha> gachas;
    std::vector<ResultUnits> drawResults;
    /// The background pictures that have been downloaded and found valid.
    std::vector<std::string> downloadedBackgrounds;
    /// The last list brought a gacha that the one before lacked.
    bool newGacha = false;

    // What "gacha/draw" sends.
    int gachaGroupId = 0;
    int gachaGroupMasterId = 0;
    int drawCount = 0;
    PayType payType = PayType::None;
    /// For the presentation: the draw cost something other than gacha points.
    bool paid = false;

private:
    void readBalances(const engine::Value& body);

    OmbryCoins ombryCoins_;
    int drawError_ = 0;
    int gachaPoints_ = 0;
    int tickets_ = 0;
    bool isTreasure_ = false;
};

} // namespace velorn

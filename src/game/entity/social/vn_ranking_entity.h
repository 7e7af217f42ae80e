#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The ranking of the player's group in the current ranking event. Only the player's own rank is saved, so that a rise
/// or a fall can be shown on the next visit.
class VnRankingEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Ranking;
    static constexpr int kNoRank = -1;

    enum class Status {
        Unknown = 0,
        Running = 1,
        NotOpen = 2,
        Tallying = 3,
        NotStarted = 4,
        Ended = 5,
        NotEntered = 8
    };

    /// A title from one of the smaller rankings.
    struct Honor {
        int uid = 0;
        std::string caption;
        int icon = 0;
    };

    /// One row of the main ranking.
    struct Order {
        int uid = 0;
        int rank = 0;
        int unitMasterId = 0;
        std::string name;
        std::string score;
        std::vector<Honor> honors;

        /// The score is the server's text; anything that is no number counts as none.
        long long scoreValue() const;
    };

    struct EventOverview {
        int start = 0;
        int end = 0;
        std::string info;
        std::string title;
        /// 0 while there is no event.
        int scoreType = 0;
    };

    VnRankingEntity() : VnEntity(kId) {}

    /// Forgets everything, the player's rank too.
    void setup() { *this = {}; }

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// Whether no ranking is being held at all.
    bool isClosed() const
    {
        return status == Status::NotOpen || status == Status::NotStarted || status == Status::Ended;
    }
    const Order* getOrderData(int index) const;

    Status status = Status::Unknown;
    int type = 0;
    /// In seconds.
    int restTime = 0;
    /// The place of the player's row among the rows that the server sent, from 0.
    int myPosition = 0;
    int myRank = kNoRank;
    int previousRank = kNoRank;
    int groupNo = 0;
    int allMemberCount = 0;
    std::string caption;
    std::string title;
    std::vector<Order> orders;
    std::vector<Honor> honors;
    EventOverview event;

private:
    void fetchMainRanking(const engine::Value& main, const std::vector<Honor>& answeredHonors);
    void fetchRankData(const engine::Value& row, int position, const std::vector<Honor>& answeredHonors);
};

} // namespace velorn

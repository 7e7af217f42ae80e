/*
 * Holds the campaign list, the input of a redemption and its outcome side by side. A caller sets
 * the campaign id and the code, sends CampaignUse, then asks getIsSuccess() before it uses the
 * rewards or the error code. The input outlives the request until it is set again or cleared.
 */
#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The running campaigns, and the redemption of a campaign code.
class VnCampaignEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Campaign;
    /// The server refuses a code with one of these, or one between them.
    static constexpr int kFirstError = 130001;
    static constexpr int kLastError = 130006;

    struct Campaign {
        int id = 0;
        std::string name;
        /// In seconds.
        int start = 0;
        int expire = 0;
        std::string message;
        int canUse = 0;
    };

    VnCampaignEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    // A copy, unlike the result of getCampaignFromMid(), which points into the list and must not
    // be kept past the next list answer.
    std::vector<Campaign> getCampaignList() const { return campaigns_; }
    int getCampaignListNum() const { return static_cast<int>(campaigns_.size()); }
    const Campaign* getCampaignFromMid(int id) const;

    // What "campaign/use" sends.
    int getSelectCampaignId() const { return selectCampaignId_; }
    void setSelectCampaignId(int id) { selectCampaignId_ = id; }
    void clearSelectCampaignId() { selectCampaignId_ = 0; }
    std::string getInputCode() const { return inputCode_; }
    void setInputCode(std::string code) { inputCode_ = std::move(code); }
    void clearInputCode() { inputCode_.clear(); }

    // What it answered.
    bool getIsSuccess() const { return errorCode_ <= 0; }
    // Any code above 0 counts as a failure, even outside kFirstError to kLastError: 5 fails just
    // as 130001 does.
    int getErrorCode() const { return errorCode_; }
    const std::vector<Reward>& rewards() const { return rewards_; }

private:
    std::vector<Campaign> campaigns_;
    std::vector<Reward> rewards_;
    int selectCampaignId_ = 0;
    std::string inputCode_;
    // Starts at 0, so getIsSuccess() has a meaning only after a CampaignUse answer.
    int errorCode_ = 0;
};

} // namespace velorn

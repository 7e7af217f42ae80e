#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

class VnBannerEntity;

/// The game's notices, and the pages that show them in the web view. The texts come from the server as HTML, and go
/// into the pages as they are. Only the list is saved.
class VnInfomationEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Infomation;

    static constexpr std::string_view kListTemplate = "html/info_template0.html";
    static constexpr std::string_view kDetailTemplate = "html/info_detail_template.html";
    static constexpr std::string_view kRankingTemplate = "html/ranking_detail_template.html";

    enum class DETAIL_TYPE { News = 1, RankingReward = 2 };

    struct Infomation {
        int infoId = 0;
        int categoryId = 0;
        std::string categoryName;
        std::string title;
        /// Date texts, which begin with the day.
        std::string startAt;
        std::string endAt;
        std::string createAt;
    };

    struct InfomationDetail : Infomation {
        std::string body;
    };

    VnInfomationEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// Whole pages; empty when the template cannot be read. A notice links to "info://" and its id.
    std::string createListHtml(const VnBannerEntity& banners, std::string_view templatePath = kListTemplate) const;
    std::string createDetailHtml(std::string_view templatePath, DETAIL_TYPE type) const;
    /// What takes the place of a template's marker line. `folder` is the address of the "html" folder.
    std::string createContents(const VnBannerEntity& banners, const std::string& folder) const;
    std::string createDetailContents(const std::string& folder, DETAIL_TYPE type) const;

    std::vector<Infomation> news;
    InfomationDetail newsDetail;
    InfomationDetail rankingReward;
    /// The list page last built, kept by the screen for the way back from a notice.
    std::string listPage;
    /// A list has brought a notice that the one before lacked. Stays set until a screen clears it.
    bool newNews = false;

    /// What the player has tapped in the page. The news screens look every frame, and clear the flag.
    bool detailRequested = false;
    bool backRequested = false;
    /// The notice to ask for.
    int infoId = 0;
};

} // namespace velorn

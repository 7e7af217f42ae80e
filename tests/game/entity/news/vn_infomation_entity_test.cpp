/*
 * Checks how VnInfomationEntity tracks unknown notices and turns notices into HTML. The list page
 * combines the news with event banners held by a separate VnBannerEntity, while the detail page
 * fills a template file with the answer last received for the chosen kind. The last test follows
 * the addresses in the built pages back to the packaged files.
 */
#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/entity_test.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/tools/messages.h"

namespace velorn {
namespace {

using testing::HasSubstr;
using Detail = VnInfomationEntity::DETAIL_TYPE;

class NewsEntity : public EntityTest {
protected:
    VnInfomationEntity news;
    VnBannerEntity banners;
};

TEST_F(NewsEntity, IsNewOnlyWhenAListBringsAnUnknownNotice)
{
    answer(news, VnAPI::InfomationList, R"([{"info_id": 1}, {"info_id": 2}])");
    answer(news, VnAPI::InfomationList, R"([{"info_id": 1}, {"info_id": 2}])");
    EXPECT_TRUE(news.newNews) << "until a screen clears it";

    // Reloading keeps the known ids but not the raised flag, so a list with only notice 2 leaves
    // it down and notice 3 raises it again.
    news = loadedEntity<VnInfomationEntity>();
    answer(news, VnAPI::InfomationList, R"([{"info_id": 2}])");
    EXPECT_FALSE(news.newNews);
    answer(news, VnAPI::InfomationList, R"([{"info_id": 2}, {"info_id": 3}])");
    EXPECT_TRUE(news.newNews);
}

TEST_F(NewsEntity, ListsPlainAndEventCells)
{
    const std::string notFound = "<div id='notFound'>" + message("NOTHING_INFO_LIST") + "</div>";
    EXPECT_EQ(news.createContents(banners, "F"), notFound);
    // Category 11 has no cell, so a list made up only of such notices must read like an empty one.
    answer(news, VnAPI::InfomationList, R"([{"info_id": 3, "category_id": 11}])");
    EXPECT_EQ(news.createContents(banners, "F"), notFound) << "no notice that has a cell";

    VnGameManager::getInstance().getDataVersionEntity().setDownloadURL("http://assets/");
    // Both banners share mid 2, the id of the event notice. Only the one of type 6 may be used,
    // with the download address put in front of its url.
    banners.banners = {{.mid = 2, .type = 1, .url = "home.png"}, {.mid = 2, .type = 6, .url = "fair.png"}};
    // Covers one notice of each outcome: category 10 gives a plain cell with its title escaped and
    // the time cut off the date, 8 gives a banner cell, and 11 gives nothing.
    answer(news, VnAPI::InfomationList, R"([{"info_id": 1, "category_id": 10, "title": "<b>50%</b>",
        "start_at": "2030-01-02 03:04:05"}, {"info_id": 2, "category_id": 8}, {"info_id": 3, "category_id": 11}])");
    EXPECT_EQ(news.createContents(banners, "F"),
              "<a href='info://1'><div class='cell' style='background-image: url(F/html_image/info_panel_button.png);'>"
              "<div class='news-cat'><img src=F/html_image/info_contents_title_010.png></div>"
              "<div class='date'>2030-01-02</div><div class='text'>&lt;b&gt;50%&lt;/b&gt;</div></div></a>"
              "<a href='info://2'><div class='eventcell'>"
              "<div class='date' style='background-image: url(F/html_image/info_dste_panel.png);'></div>"
              "<object data='http://assets/fair.png' type='image/png'><img src='http://assets/fair.png'></object>"
              "</div></a>");
}

TEST_F(NewsEntity, FillsADownloadedTemplateLineByLine)
{
    // Each template line has its own rule: the stylesheet line is replaced whole, both image paths
    // on one line get the folder, the placeholder line is replaced along with its leading x, and
    // nothing after the closing html line is read.
    home.write("data/html/page.html",
               "<html>\nstylesheet html_image/\n[html_image/a html_image/b]\nx REPLACE_TEXT_ZONE\n"
               "</html>\ndropped");
    // Both kinds of detail are filled, so the title "Notice" would show up in the page if the
    // wrong one were used.
    answer(news, VnAPI::InfomationDetail, R"({"title": "Notice"})");
    answer(news, VnAPI::InfomationRankingReward, R"({"category_id": 9, "start_at": "D", "title": "T", "body": "B"})");

    const std::string folder = "file://" + home.path() + "/data/html";
    EXPECT_EQ(news.createDetailHtml("html/page.html", Detail::RankingReward),
              "<html><link href='" + folder + "/css/info_list.css' rel='stylesheet' type='text/css' />[" + folder +
                  "/html_image/a " + folder + "/html_image/b]<div id='detailHeader'><img src='" + folder +
                  "/html_image/info_contents_title_09.png'><div class='date'>D</div></div><div id='detailTitle'>T</div>"
                  "<div id='detailBody'><div class='text'><p>B</p></div></div></html>");
}

TEST_F(NewsEntity, PackagedPagesReferOnlyToPackagedFiles)
{
    // One notice for each category from 1 to 10 makes the list page refer to every category image
    // that it can use.
    for (int category = 1; category <= 10; ++category)
        news.news.push_back({.categoryId = category});
    news.newsDetail.categoryId = 8;
    news.rankingReward.categoryId = 9;
    const std::string notice = news.createDetailHtml(VnInfomationEntity::kDetailTemplate, Detail::News);
    EXPECT_THAT(notice, HasSubstr("info://back"));

    for (const std::string& page :
         {news.createListHtml(banners), notice,
          news.createDetailHtml(VnInfomationEntity::kRankingTemplate, Detail::RankingReward)}) {
        EXPECT_THAT(page, HasSubstr("info_contents_title_0"));
        for (auto at = page.find("file://"); at != std::string::npos; at = page.find("file://", at + 1)) {
            const std::string address = page.substr(at, page.find_first_of("'\")>", at) - at);
            EXPECT_TRUE(engine::Files::instance().exists(address.substr(address.rfind("/html/") + 1))) << address;
        }
    }
}

} // namespace
} // namespace velorn

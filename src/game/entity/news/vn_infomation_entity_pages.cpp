#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/platform/vn_web_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_string_tool.h"

#include <functional>

namespace velorn {
namespace {

using Notice = VnInfomationEntity::Infomation;

constexpr int kFirstCategory = 1;
constexpr int kLastCategory = 10;
constexpr int kEventCategory = 8;
/// The day at the start of a date text.
constexpr std::size_t kDayLength = 10;

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// A text of the server's as the page shows it, in an element or in a quoted attribute: it makes no markup of its own.
std::string escaped(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char letter : text) {
        switch (letter) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&#39;"; break;
        default: result += letter;
        }
    }
    return result;
}

/// The address of the "html" folder that the template comes from: the downloaded one, or the package's.
std::string folderAddress(std::string_view templatePath)
{
    const std::string address = VnWebView::addressOf(templatePath);
    const std::size_t end = address.rfind(templatePath);
    if (end == std::string::npos)
        return {};
    const std::string root = address.substr(0, end);
    return root + (root.ends_with('/') ? "html" : "/html");
}

std::string withPictureAddresses(std::string line, const std::string& folder)
{
    constexpr std::string_view kPictures = "html_image/";
    const std::string prefix = folder + "/";
    for (auto at = line.find(kPictures); at != std::string::npos; at = line.find(kPictures, at)) {
        line.insert(at, prefix);
        at += prefix.size() + kPictures.size();
    }
    return line;
}

/// The page is handed to the web view as a text, with no address of its own, so everything it refers to gets a full
/// one.
std::string fillTemplate(std::string_view templatePath, const std::function<std::string(const std::string&)>& contents)
{
    const std::optional<std::string> text = engine::Files::instance().read(templatePath);
    if (!text)
        return {};

    const std::string folder = folderAddress(templatePath);
    std::string page;
    for (const std::string& line : VnStringTool::split(*text, '\n')) {
        if (contains(line, "stylesheet"))
            page += formatText("<link href='%s/css/info_list.css' rel='stylesheet' type='text/css' />", folder);
        else if (contains(line, "REPLACE_TEXT_ZONE"))
            page += contents(folder);
        else
            page += withPictureAddresses(line, folder);
        if (contains(line, "</html>"))
            break;
    }
    return page;
}

std::string plainCell(const Notice& notice, const std::string& folder)
{
    return formatText("<div class='cell' style='background-image: url(%s/html_image/info_panel_button.png);'>",
                      folder) +
           formatText("<div class='news-cat'><img src=%s/html_image/info_contents_title_0%d.png></div>", folder,
                      notice.categoryId) +
           formatText("<div class='date'>%s</div>", escaped(notice.startAt.substr(0, kDayLength))) +
           formatText("<div class='text'>%s</div>", escaped(notice.title)) + "</div>";
}

std::string eventPicture(int infoId, const VnBannerEntity& banners)
{
    for (const VnBannerEntity::Banner& banner : banners.banners) {
        if (banner.type == VnBannerEntity::kInfoType && banner.mid == infoId) {
            const std::string address =
                escaped(VnGameManager::getInstance().getDataVersionEntity().downloadURL() + banner.url);
            return formatText("<object data='%s' type='image/png'>", address) + formatText("<img src='%s'>", address) +
                   "</object>";
        }
    }
    return {};
}

std::string eventCell(const Notice& notice, const VnBannerEntity& banners, const std::string& folder)
{
    return "<div class='eventcell'>" +
           formatText("<div class='date' style='background-image: url(%s/html_image/info_dste_panel.png);'>%s</div>",
                      folder, escaped(notice.startAt.substr(0, kDayLength))) +
           eventPicture(notice.infoId, banners) + "</div>";
}

} // namespace

std::string VnInfomationEntity::createListHtml(const VnBannerEntity& banners, std::string_view templatePath) const
{
    return fillTemplate(templatePath, [&](const std::string& folder) { return createContents(banners, folder); });
}

std::string VnInfomationEntity::createDetailHtml(std::string_view templatePath, DETAIL_TYPE type) const
{
    return fillTemplate(templatePath, [&](const std::string& folder) { return createDetailContents(folder, type); });
}

std::string VnInfomationEntity::createContents(const VnBannerEntity& banners, const std::string& folder) const
{
    std::string cells;
    for (const Notice& notice : news) {
        if (notice.categoryId < kFirstCategory || notice.categoryId > kLastCategory)
            continue;
        cells += formatText("<a href='info://%d'>", notice.infoId);
        cells += notice.categoryId == kEventCategory ? eventCell(notice, banners, folder) : plainCell(notice, folder);
        cells += "</a>";
    }
    // A list whose every notice is of a kind that has no cell would otherwise be an empty page.
    if (cells.empty())
        return "<div id='notFound'>" + message("NOTHING_INFO_LIST") + "</div>";
    return cells;
}

std::string VnInfomationEntity::createDetailContents(const std::string& folder, DETAIL_TYPE type) const
{
    if (type != DETAIL_TYPE::News && type != DETAIL_TYPE::RankingReward)
        return {};
    const InfomationDetail& detail = type == DETAIL_TYPE::News ? newsDetail : rankingReward;
    return "<div id='detailHeader'>" +
           formatText("<img src='%s/html_image/info_contents_title_0%d.png'>", folder, detail.categoryId) +
           "<div class='date'>" + escaped(detail.startAt) + "</div></div><div id='detailTitle'>" +
           escaped(detail.title) +
           // The body alone is markup by nature, and the web view follows no link out of the game's own folders.
           "</div><div id='detailBody'><div class='text'><p>" + detail.body + "</p></div></div>";
}

} // namespace velorn

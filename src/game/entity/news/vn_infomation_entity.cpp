/*
 * Takes the server's replies about notices into memory, builds the matching request bodies, and
 * stores the list. The same notice fields serve the list reply, the saved list and the base of
 * both detail records. A detail request sends infoId, so that must be set before the body is
 * built.
 */
#include "game/entity/news/vn_infomation_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using Notice = VnInfomationEntity::Infomation;

constexpr auto kNoticeFields =
    fields(field("info_id", &Notice::infoId), field("category_id", &Notice::categoryId),
           field("start_at", &Notice::startAt), field("end_at", &Notice::endAt), field("create_at", &Notice::createAt),
           field("category_name", &Notice::categoryName), field("title", &Notice::title));

constexpr auto kDetailFields = fields(kNoticeFields, field("body", &VnInfomationEntity::InfomationDetail::body));

constexpr auto kStoredFields = fields(field("my_infomation_list", &VnInfomationEntity::news, listOf(kNoticeFields)));

// Compares ids alone: going from 1, 2 to 2, 3 gives true because of 3, while a new title under a
// known id gives false.
bool isNewInfoList(const std::vector<Notice>& before, const std::vector<Notice>& now)
{
    return std::ranges::any_of(now, [&](const Notice& one) { return !findBy(before, &Notice::infoId, one.infoId); });
}

} // namespace

std::optional<engine::Dictionary> VnInfomationEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnInfomationEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

std::optional<Dictionary> VnInfomationEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::InfomationList:
    case VnAPI::InfomationRankingReward: return Dictionary();
    case VnAPI::InfomationDetail: return Dictionary{{"info_id", infoId}};
    default: return std::nullopt;
    }
}

void VnInfomationEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::InfomationList && body.ifArray()) {
        // The copy must come before the read, which changes the list in place and would leave
        // nothing to compare with.
        const std::vector<Notice> before = news;
        listOf(kNoticeFields).read(news, body);
        // The old value is kept in the sum, so a later list without new notices does not clear a
        // flag still waiting to be seen.
        newNews = newNews || isNewInfoList(before, news);
        // Details are not among the stored fields, so the other branches do not save.
        save();
    } else if (api == VnAPI::InfomationDetail) {
        kDetailFields.read(newsDetail, body);
    } else if (api == VnAPI::InfomationRankingReward) {
        kDetailFields.read(rankingReward, body);
    }
}

} // namespace velorn

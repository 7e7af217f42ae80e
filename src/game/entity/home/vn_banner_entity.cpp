/*
 * Fetches the banner list, keeps it in memory and hands out the part without news banners. One
 * field table reads each object and takes "mid" twice, once as a number and once as text, because
 * the server sends either.
 */
#include "game/entity/home/vn_banner_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Banner = VnBannerEntity::Banner;

/// A text in "mid" is no number, even when it holds one.
struct NumberOnlyForm {
    // The text "12" gives 0 here, while the number 12 gives 12.
    static void read(int& number, const engine::Value& value) { number = value.ifInt() ? *value.ifInt() : 0; }
};

constexpr auto kBannerFields = fields(field("mid", &Banner::mid, NumberOnlyForm()), field("mid", &Banner::midText),
                                      field("type", &Banner::type), field("url", &Banner::url));

/// A text in "mid" goes to the mid text only.
void copyFromNetwork(Banner& banner, const engine::Value& object)
{
    kBannerFields.read(banner, object);
}

} // namespace

std::optional<engine::Dictionary> VnBannerEntity::fetchRequestBody(VnAPI api) const
{
    return emptyBodyIf(api == VnAPI::BannerList);
}

void VnBannerEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    // An answer without an array keeps the old banners, but an empty array clears them.
    if (const engine::Value& list = response["body"]["banners"]; api == VnAPI::BannerList && list.ifArray()) {
        banners.clear();
        for (const engine::Value& object : list.array()) {
            if (object.ifDictionary())
                copyFromNetwork(banners.emplace_back(), object);
        }
    }
}

std::vector<Banner> VnBannerEntity::getBannerListExcludInfo() const
{
    // Works on a copy, so the news banners stay in the member. Types 1, 6, 2 give 1, 2.
    std::vector<Banner> shown = banners;
    std::erase_if(shown, [](const Banner& banner) { return banner.type == kInfoType; });
    return shown;
}

} // namespace velorn

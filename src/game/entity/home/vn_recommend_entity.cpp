#include "game/entity/home/vn_recommend_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Recommend = VnRecommendEntity::Recommend;

constexpr auto kRecommendFields = fields(field("id", &Recommend::id), field("type", &Recommend::type),
                                         field("mid", &Recommend::mid), field("timelimit", &Recommend::timelimit));

void copyFromRepository(Recommend& recommend, const engine::Value& object)
{
    kRecommendFields.read(recommend, object);
}

} // namespace

std::optional<engine::Dictionary> VnRecommendEntity::fetchRequestBody(VnAPI api) const
{
    return emptyBodyIf(api == VnAPI::RecommendList);
}

void VnRecommendEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api != VnAPI::RecommendList || !body.ifDictionary())
        return;
    recommends.clear();
    for (const engine::Value& object : body["recommends"].array()) {
        if (object.ifDictionary())
            copyFromRepository(recommends.emplace_back(), object);
    }
    updated = updated || toBoolFromObject(body["updated"]);
}

std::vector<Recommend> VnRecommendEntity::getRecommendListByType(RECOMMEND_TYPE type) const
{
    return filterBy(recommends, &Recommend::type, type);
}

} // namespace velorn

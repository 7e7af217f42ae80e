/*
 * Requests the treasure series of one type, or the trade of one series, and holds the lists in
 * memory. The type picks both the list to ask for and the one that the answer fills, so it must
 * stay the same until the answer has arrived.
 */
#include "game/entity/collection/vn_treasure_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using engine::Dictionary;
using Info = VnTreasureEntity::TreasureInfo;
using Treasure = VnTreasureEntity::Treasure;

constexpr auto kInfoList = listOf(fields(
    field("id", &Info::id), field("is_tradable", &Info::isTradable, asBoolean), field("require_num", &Info::requireNum),
    field("traded_num", &Info::tradedNum), field("unread", &Info::unread), field("end_date", &Info::endDate),
    field("rewards", &Info::rewards, listOf(kRewardFields)),
    field("treasures", &Info::treasures, listOf(fields(field("num", &Treasure::num), field("id", &Treasure::id))))));

void fetchTreasures(std::vector<Info>& list, const engine::Value& array)
{
    kInfoList.read(list, array);
    // The gacha fields are not in the answer but derived from the rewards. If several rewards are
    // gachas, the last one gives the id.
    for (Info& info : list) {
        for (const Reward& reward : info.rewards) {
            if (reward.type == REWARD_TYPE::Gacha) {
                info.gachaId = reward.id;
                info.hasGacha = true;
            }
        }
    }
}

int listIndex(TreasureType type)
{
    // Article becomes 0, Lithograph 1 and Vehicle 2. None becomes -1, which has no list.
    return static_cast<int>(type) - static_cast<int>(TreasureType::Article);
}

} // namespace

std::optional<Dictionary> VnTreasureEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::TreasureList: return Dictionary{{"type", static_cast<int>(type)}};
    case VnAPI::TreasureTrade: return Dictionary{{"tsm_id", tradeSeriesId}};
    default: return std::nullopt;
    }
}

void VnTreasureEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const engine::Value& series = response["body"]["treasureseries"];
    std::vector<Info>* list = getTreasureInfoList(type);
    // An answer to a trade changes no list, and one without an array leaves the old list as it
    // was.
    if (api == VnAPI::TreasureList && series.ifArray() && list)
        fetchTreasures(*list, series);
}

const std::vector<Info>* VnTreasureEntity::getTreasureInfoList(TreasureType listType) const
{
    return elementAt(lists_, listIndex(listType));
}

std::vector<Info>* VnTreasureEntity::getTreasureInfoList(TreasureType listType)
{
    return elementAt(lists_, listIndex(listType));
}

const Info* VnTreasureEntity::getTreasureInfoFromId(TreasureType listType, int id) const
{
    const std::vector<Info>* list = getTreasureInfoList(listType);
    // The pointer leads into the list itself, so it should not be kept past the next answer for
    // that type.
    return list ? findBy(*list, &Info::id, id) : nullptr;
}

} // namespace velorn

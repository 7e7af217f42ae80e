#include "game/entity/loading/vn_loading_tips_master_entity.h"

#include "game/entity/loading/loading_rows.h"

namespace velorn {
namespace {

using Row = VnLoadingTipsMasterEntity::LoadingTipsMaster;

constexpr auto kRowFields =
    fields(field("id", &Row::id), field("title", &Row::title), field("info", &Row::info), kSeasonFields<Row>);

void copyToLoadingTipsMaster(Row& row, const engine::Dictionary& object)
{
    kRowFields.read(row, object);
}

} // namespace

std::optional<engine::Dictionary> VnLoadingTipsMasterEntity::encodeToDictionary() const
{
    return engine::Dictionary{{"my_loading_tips_master_list", listOf(kRowFields).write(tips)}};
}

void VnLoadingTipsMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    tips.clear();
    for (const engine::Value& object : dictionary["my_loading_tips_master_list"].array()) {
        if (const auto* row = object.ifDictionary())
            copyToLoadingTipsMaster(tips.emplace_back(), *row);
    }
}

const Row* VnLoadingTipsMasterEntity::getLoadingTipsMasterFromId(int id) const
{
    return findBy(tips, &Row::id, id);
}

const Row* VnLoadingTipsMasterEntity::getLoadingTipsMasterRandom() const
{
    return pickInSeason(tips);
}

} // namespace velorn

#include "game/entity/loading/vn_loading_tips_master_entity.h"

#include "game/entity/loading/loading_rows.h"

namespace velorn {
namespace {

using Row = VnLoadingTipsMasterEntity::LoadingTipsMaster;

constexpr auto kRowFields =
    fields(field("id", &Row::id), field("title", &Row::title), field("info", &Row::info), kSeasonFields<Row>);

constexpr auto kFileFields =
    fields(field("my_loading_tips_master_list", &VnLoadingTipsMasterEntity::tips, listOf(kRowFields)));

} // namespace

std::optional<engine::Dictionary> VnLoadingTipsMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnLoadingTipsMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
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

#include "game/entity/loading/vn_loading_image_master_entity.h"

#include "game/entity/loading/loading_rows.h"

namespace velorn {
namespace {

using Row = VnLoadingImageMasterEntity::LoadingImageMaster;

constexpr auto kRowFields = fields(field("id", &Row::id), field("image_id", &Row::imageId), kSeasonFields<Row>);

constexpr auto kFileFields =
    fields(field("my_loading_image_master_list", &VnLoadingImageMasterEntity::images, listOf(kRowFields)));

} // namespace

std::optional<engine::Dictionary> VnLoadingImageMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnLoadingImageMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

const Row* VnLoadingImageMasterEntity::getLoadingImageMasterFromId(int id) const
{
    return findBy(images, &Row::id, id);
}

const Row* VnLoadingImageMasterEntity::getLoadingImageMasterRandom() const
{
    return pickInSeason(images);
}

} // namespace velorn

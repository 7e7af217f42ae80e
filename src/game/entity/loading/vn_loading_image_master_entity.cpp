#include "game/entity/loading/vn_loading_image_master_entity.h"

#include "game/entity/loading/loading_rows.h"

namespace velorn {
namespace {

using Row = VnLoadingImageMasterEntity::LoadingImageMaster;

constexpr auto kRowFields = fields(field("id", &Row::id), field("image_id", &Row::imageId), kSeasonFields<Row>);

void copyToLoadingImageMaster(Row& row, const engine::Dictionary& object)
{
    kRowFields.read(row, object);
}

} // namespace

std::optional<engine::Dictionary> VnLoadingImageMasterEntity::encodeToDictionary() const
{
    return engine::Dictionary{{"my_loading_image_master_list", listOf(kRowFields).write(images)}};
}

void VnLoadingImageMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    images.clear();
    for (const engine::Value& object : dictionary["my_loading_image_master_list"].array()) {
        if (const auto* row = object.ifDictionary())
            copyToLoadingImageMaster(images.emplace_back(), *row);
    }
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

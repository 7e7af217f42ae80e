/*
 * Loads and saves the table of map pages through one list of field descriptions, and looks pages
 * up by id.
 */
#include "game/entity/map/vn_map_master_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Master = VnMapMasterEntity::MapMaster;

constexpr auto kMapFields =
    fields(field("id", &Master::id), field("event", &Master::event), field("back_id", &Master::backId),
           field("next_id", &Master::nextId), field("name", &Master::name));

// Reading and writing share these keys, so renaming one also affects tables that were already
// saved.
constexpr auto kStoredFields = fields(field("my_map_master_list", &VnMapMasterEntity::maps, listOf(kMapFields)));

} // namespace

std::optional<engine::Dictionary> VnMapMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnMapMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

Master VnMapMasterEntity::getMapMasterWithId(int id) const
{
    // The fresh record has id 0, which lets a caller tell that nothing was found.
    return copyOrFresh(findBy(maps, &Master::id, id));
}

} // namespace velorn

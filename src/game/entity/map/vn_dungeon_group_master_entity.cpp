/*
 * Reads and writes the table of dungeon groups through one set of field forms, and finds a group
 * by its id.
 */
#include "game/entity/map/vn_dungeon_group_master_entity.h"

#include "game/entity/date_form.h"
#include "game/entity/fields.h"

namespace velorn {
namespace {

using Master = VnDungeonGroupMasterEntity::DungeonGroupMaster;

constexpr auto kGroupFields =
    fields(field("id", &Master::id), field("type", &Master::type), field("disabled", &Master::disabled),
           field("name", &Master::name), field("start_date", &Master::startDate, asDate),
           field("end_date", &Master::endDate, asDate));

constexpr auto kStoredFields =
    fields(field("my_dg_master_list", &VnDungeonGroupMasterEntity::groups, listOf(kGroupFields)));

} // namespace

std::optional<engine::Dictionary> VnDungeonGroupMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnDungeonGroupMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

// The pointer leads into `groups`, so it must not be kept once that vector is changed or decoded
// again.
const Master* VnDungeonGroupMasterEntity::getDungeonGroupMasterWithId(int id) const
{
    return findBy(groups, &Master::id, id);
}

} // namespace velorn

/*
 * Reads and writes the table of dungeons through one set of field forms, and hands out single
 * records by id as copies.
 */
#include "game/entity/map/vn_dungeon_master_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Master = VnDungeonMasterEntity::DungeonMaster;

// The five vector members use the asIntList form, `vehicle_id` among them although its key is
// singular.
constexpr auto kDungeonFields = fields(
    field("id", &Master::id), field("icon_id", &Master::iconId), field("x", &Master::x), field("y", &Master::y),
    field("segments", &Master::segments, asIntList),
    field("block_probabilities", &Master::blockProbabilities, asIntList),
    field("color_probabilities", &Master::colorProbabilities, asIntList),
    field("breakpoints", &Master::breakpoints, asIntList), field("vehicle_id", &Master::vehicleIds, asIntList),
    field("dungeon_name", &Master::dungeonName), field("explain", &Master::explain),
    field("map_master_id", &Master::mapMasterId), field("dungeon_group_master_id", &Master::dungeonGroupMasterId),
    field("idx", &Master::idx), field("balloon_icon_id", &Master::balloonIconId),
    field("unlimited", &Master::unlimited), field("type", &Master::type));

constexpr auto kStoredFields =
    fields(field("my_dungeon_master_list", &VnDungeonMasterEntity::dungeons, listOf(kDungeonFields)));

} // namespace

std::optional<engine::Dictionary> VnDungeonMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnDungeonMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

// The copy stays valid when the table is decoded again. An unknown id yields a default record
// whose id is 0, so a caller that needs the requested id has to put it back.
Master VnDungeonMasterEntity::getDungeonMasterWithId(int id) const
{
    return copyOrFresh(findBy(dungeons, &Master::id, id));
}

} // namespace velorn

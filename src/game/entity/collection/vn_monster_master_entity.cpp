/*
 * Loads and saves the monster table through one list of fields, so a key added there works in both
 * directions.
 */
#include "game/entity/collection/vn_monster_master_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Master = VnMonsterMasterEntity::MonsterMaster;

constexpr auto kMonsterFields = fields(field("id", &Master::id), field("collection_id", &Master::collectionId),
                                       field("name", &Master::name), field("explain", &Master::explain));

constexpr auto kStoredFields =
    fields(field("my_monster_list", &VnMonsterMasterEntity::monsters, listOf(kMonsterFields)));

} // namespace

std::optional<engine::Dictionary> VnMonsterMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnMonsterMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

Master VnMonsterMasterEntity::getMonsterMasterWithId(int id) const
{
    // The result is a copy, unaffected by later loads. For an unknown id it has the default
    // values, with id 0 and empty texts.
    return copyOrFresh(findBy(monsters, &Master::id, id));
}

} // namespace velorn

/*
 * Converts the tutorial master table between its stored dictionary and a vector of rows, with one
 * set of field descriptions for both directions. getMaster then searches those rows by id.
 */
#include "game/entity/story/vn_tutorial_master_entity.h"

#include "game/entity/item/reward_fields.h"

namespace velorn {
namespace {

using Tutorial = VnTutorialMasterEntity::TutorialMaster;

// The rewards are nested lists with a field set of their own, kRewardValueFields, not the
// kRewardFields of VnTutorialEntity.
constexpr auto kTutorialFields = fields(field("id", &Tutorial::id), field("name", &Tutorial::name),
                                        field("rewards", &Tutorial::rewards, listOf(kRewardValueFields)));

constexpr auto kFileFields = fields(field("master_list", &VnTutorialMasterEntity::tutorials, listOf(kTutorialFields)));

} // namespace

std::optional<engine::Dictionary> VnTutorialMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnTutorialMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

const Tutorial* VnTutorialMasterEntity::getMaster(int id) const
{
    return findBy(tutorials, &Tutorial::id, id);
}

} // namespace velorn

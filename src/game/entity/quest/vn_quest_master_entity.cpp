/*
 * Loads and saves the quest table through nested field descriptions, and finds a quest by id,
 * which is how the player's quest list gets its names.
 */
#include "game/entity/quest/vn_quest_master_entity.h"

#include "game/entity/item/reward_fields.h"

namespace velorn {
namespace {

using Master = VnQuestMasterEntity::QuestMaster;

// The activate and achieve values stay as single texts here; whoever uses them must split them.
constexpr auto kQuestFields = fields(
    field("id", &Master::id), field("name", &Master::name), field("activate_type", &Master::activateType),
    field("activate_values", &Master::activateValues), field("achieve_type", &Master::achieveType),
    field("achieve_values", &Master::achieveValues), field("rewards", &Master::rewards, listOf(kRewardValueFields)));

constexpr auto kStoredFields = fields(field("master_list", &VnQuestMasterEntity::quests, listOf(kQuestFields)));

} // namespace

std::optional<engine::Dictionary> VnQuestMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnQuestMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

// Null when no quest has the id. The pointer leads into the table, so it holds only until the
// table is changed.
const Master* VnQuestMasterEntity::getMaster(int id) const
{
    return findBy(quests, &Master::id, id);
}

} // namespace velorn

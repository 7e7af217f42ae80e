/*
 * Converts the table of player levels from and to its stored form and finds a level's row. One
 * field table serves reading and writing, so both use the same keys, and the row table is nested
 * in the one for the whole file.
 */
#include "game/entity/user/vn_user_level_master_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Level = VnUserLevelMasterEntity::UserLevelMaster;

constexpr auto kLevelFields =
    fields(field("id", &Level::id), field("lv", &Level::lv), field("exp", &Level::exp),
           field("max_stamina", &Level::maxStamina), field("max_deck_cost", &Level::maxDeckCost),
           field("max_friend_slot", &Level::maxFriendSlot));

constexpr auto kFileFields =
    fields(field("my_user_level_list", &VnUserLevelMasterEntity::levels, listOf(kLevelFields)));

} // namespace

std::optional<engine::Dictionary> VnUserLevelMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnUserLevelMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

const Level* VnUserLevelMasterEntity::getUserLevelMasterFromLv(int lv) const
{
    // Null when no row has this level. The pointer leads into `levels`, so it must not be kept
    // across another decoding.
    return findBy(levels, &Level::lv, lv);
}

} // namespace velorn

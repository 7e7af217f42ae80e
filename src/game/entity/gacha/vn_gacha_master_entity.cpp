/*
 * Loads and stores the master table through two field tables, one for units and one for groups,
 * and looks groups up by either of their two ids. No request or answer is handled here: the data
 * comes in by decodeDictionary() and goes out by encodeToDictionary() under the same two list
 * keys.
 */
#include "game/entity/gacha/vn_gacha_master_entity.h"

#include "game/entity/date_form.h"
#include "game/entity/fields.h"

namespace velorn {
namespace {

using Unit = VnGachaMasterEntity::GachaMaster;
using Group = VnGachaMasterEntity::GachaGroupMaster;

constexpr auto kUnitFields = fields(field("id", &Unit::id), field("gacha_group_master_id", &Unit::gachaGroupMasterId),
                                    field("rarity", &Unit::rarity), field("unit_master_id", &Unit::unitMasterId),
                                    field("probability", &Unit::probability));

// The rarities, pickup, items and treasure series stay whole texts here. The ids in pickup have to
// be split into numbers before sortGachaListByPickUp() can take them.
constexpr auto kGroupFields = fields(
    field("id", &Group::id), field("gacha_group_id", &Group::gachaGroupId), field("priority", &Group::priority),
    field("price", &Group::price), field("disable", &Group::disable, mixed(asText, asDigit)),
    field("type", &Group::type), field("gacha_ticket", &Group::gachaTicket), field("rarities", &Group::rarities),
    field("pickup", &Group::pickup), field("background_url", &Group::backgroundUrl), field("items", &Group::items),
    field("treasureseries", &Group::treasureSeries), field("title", &Group::title),
    field("start_date", &Group::startDate, asDate), field("end_date", &Group::endDate, asDate));

void copyToMasterGachaGroupMaster(Group& group, const engine::Value& object)
{
    kGroupFields.read(group, object);
}

constexpr auto kGroupForm =
    form(copyToMasterGachaGroupMaster, [](const Group& group) { return kGroupFields.write(group); });

constexpr auto kFileFields = fields(field("gacha_master_list", &VnGachaMasterEntity::units, listOf(kUnitFields)),
                                    field("gacha_group_master_list", &VnGachaMasterEntity::groups, listOf(kGroupForm)));

} // namespace

std::optional<engine::Dictionary> VnGachaMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnGachaMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

// Takes the number that Gacha::id carries. A record with id 7 and group id 2 is found here by 7
// and in getGachaGroupMasterFromGroupId() by 2, so the two numbers must not be swapped. Null when
// no record matches.
const Group* VnGachaMasterEntity::getGachaGroupMasterFromId(int id) const
{
    return findBy(groups, &Group::id, id);
}

const Group* VnGachaMasterEntity::getGachaGroupMasterFromGroupId(int gachaGroupId) const
{
    return findBy(groups, &Group::gachaGroupId, gachaGroupId);
}

} // namespace velorn

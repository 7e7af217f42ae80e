#include "game/entity/unit/vn_dig_unit_master_entity.h"

#include "game/entity/fields.h"
#include "game/tools/messages.h"

#include <algorithm>

namespace velorn {
namespace {

using Entity = VnDigUnitMasterEntity;
using Unit = Entity::UnitMaster;
using Level = Entity::UnitLevelMaster;

/// The text "x,y,width,height". Anything else leaves the rectangle as it was.
struct RectForm {
    static void read(engine::Rect& rect, const engine::Value& value)
    {
        std::vector<int> numbers;
        asIntList.read(numbers, value.string());
        if (numbers.size() == 4) {
            rect = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), static_cast<float>(numbers[2]),
                    static_cast<float>(numbers[3])};
        }
    }

    static engine::Value write(const engine::Rect& rect)
    {
        const auto whole = [](float number) { return std::to_string(engine::Value(number).integer()); };
        return whole(rect.x) + ',' + whole(rect.y) + ',' + whole(rect.width) + ',' + whole(rect.height);
    }
};
constexpr RectForm asRect;

constexpr auto kUnitFields = fields(
    field("master_id", &Unit::masterId), field("model_id", &Unit::modelId), field("collection_id", &Unit::collectionId),
    field("name", &Unit::name), field("attr", &Unit::attr), field("rare", &Unit::rare), field("cost", &Unit::cost),
    field("level", &Unit::level), field("type", &Unit::type), field("skill_id_1", slot(&Unit::skillIds, 0)),
    field("skill_id_2", slot(&Unit::skillIds, 1)), field("class_up_conditions", &Unit::classUpConditions, asIntList),
    field("next_master_id", &Unit::nextMasterId), field("icon_rect", &Unit::iconRect, asRect),
    field("strip_rect", &Unit::stripRect, asRect), field("cutin_rect", &Unit::cutinRect, asRect),
    field("lv_grow_type", &Unit::lvGrowType), field("vit_min", &Unit::vitMin), field("vit_max", &Unit::vitMax),
    field("vit_grow_value", &Unit::vitGrowValue), field("atk_min", &Unit::atkMin), field("atk_max", &Unit::atkMax),
    field("atk_grow_value", &Unit::atkGrowValue), field("sld_min", &Unit::sldMin), field("sld_max", &Unit::sldMax),
    field("sld_grow_value", &Unit::sldGrowValue), field("crit", &Unit::crit), field("base_exp", &Unit::baseExp),
    field("base_price", &Unit::basePrice), field("lv_max", &Unit::lvMax));

constexpr auto kLevelFields = fields(field("id", &Level::id), field("lv", &Level::lv),
                                     field("grow_type", &Level::growType), field("exp", &Level::exp));

constexpr auto kFileFields = fields(field("unit_master_list", &Entity::units, listOf(kUnitFields)),
                                    field("unit_level_master_list", &Entity::levels, listOf(kLevelFields)));

} // namespace

std::optional<engine::Dictionary> VnDigUnitMasterEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnDigUnitMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
    std::erase_if(levels, [](const Level& row) { return row.growType <= 0; });
    std::ranges::stable_sort(levels, {}, &Level::growType);
}

Unit VnDigUnitMasterEntity::getUnitMasterFromId(int masterId) const
{
    return copyOrFresh(getUnitMasterFromId2(masterId));
}

const Unit* VnDigUnitMasterEntity::getUnitMasterFromId2(int masterId) const
{
    return findBy(units, &Unit::masterId, masterId);
}

const Level* VnDigUnitMasterEntity::getUnitLevelMaster(int growType, int lv) const
{
    const auto row =
        std::ranges::find_if(levels, [=](const Level& one) { return one.growType == growType && one.lv == lv; });
    return row == levels.end() ? nullptr : &*row;
}

std::vector<int> VnDigUnitMasterEntity::getUnitMasterIdList() const
{
    std::vector<int> ids;
    ids.reserve(units.size());
    for (const Unit& unit : units)
        ids.push_back(unit.masterId);
    return ids;
}

std::string VnDigUnitMasterEntity::getRareString(RARE rare)
{
    static constexpr const char* kNames[] = {"N", "HN", "R", "R+", "SR", "SR+", "SSR", "SSR+", "SSR++", "LE"};
    return rare >= RARE::N && rare <= RARE::LE ? kNames[static_cast<int>(rare) - 1] : "";
}

std::string VnDigUnitMasterEntity::getAttrString(ATTR attr)
{
    static constexpr const char* kKeys[] = {"GAME_WORD_FENCER", "GAME_WORD_MAGICIAN", "GAME_WORD_MARTIAL_ARTIST",
                                            "GAME_WORD_THIEF"};
    return attr >= ATTR::Fencer && attr <= ATTR::Thief ? message(kKeys[static_cast<int>(attr) - 1]) : std::string();
}

} // namespace velorn

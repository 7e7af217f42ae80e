#include "game/entity/unit/vn_dig_unit_entity.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_api.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace velorn {
namespace {

using Entity = VnDigUnitEntity;
using Unit = Entity::Unit;
using Synth = Entity::UnitSynth;
using LevelUp = Entity::UnitSynthLevelUp;

/// What a hit point adds to a unit's ability; attack and shield add one each.
constexpr std::int64_t kAbilityPerVital = 15;

constexpr auto kUnitFields =
    fields(field("id", &Unit::unitId), field("master_id", &Unit::masterId), field("vital", &Unit::vital),
           field("attack", &Unit::attack), field("sld", &Unit::sld), field("level", &Unit::level),
           field("exp", &Unit::exp), field("favorite", &Unit::favorite), field("created", &Unit::created));

constexpr auto kLevelUpFields = fields(field("lv", &LevelUp::lv), field("vit", &LevelUp::vit, listOf(asText)),
                                       field("atk", &LevelUp::atk, listOf(asText)));

constexpr auto kSynthFields =
    fields(field("id", &Synth::baseUnitId), field("bonus", &Synth::bonus), field("now_exp", &Synth::nowExp),
           field("add_exp", &Synth::addExp), field("levelup_array", &Synth::levelUps, listOf(kLevelUpFields)));

struct UnitListForm {
    static void read(std::vector<Unit>& units, const engine::Value& value)
    {
        units.clear();
        for (const engine::Value& object : value.array()) {
            if (object.ifDictionary())
                units.push_back(Entity::copyToUnit(object));
        }
    }
    static engine::Value write(const std::vector<Unit>& units) { return listOf(kUnitFields).write(units); }
};

using Comparator = bool (*)(const Unit& a, const Unit& b);

template <auto member>
bool largerFirst(const Unit& a, const Unit& b)
{
    return a.*member > b.*member;
}

constexpr Comparator sort_rare = largerFirst<&Unit::rare>;
constexpr Comparator sort_lv = largerFirst<&Unit::level>;
constexpr Comparator sort_hp = largerFirst<&Unit::vital>;
constexpr Comparator sort_attack = largerFirst<&Unit::attack>;
constexpr Comparator sort_sld = largerFirst<&Unit::sld>;
constexpr Comparator sort_cost = largerFirst<&Unit::cost>;
constexpr Comparator sort_crit = largerFirst<&Unit::crit>;
constexpr Comparator sort_attr = largerFirst<&Unit::attr>;
constexpr Comparator sort_gettime = largerFirst<&Unit::created>;
constexpr Comparator sort_favorite = largerFirst<&Unit::favorite>;
constexpr Comparator sort_ability = largerFirst<&Unit::ability>;
constexpr Comparator sort_master_id = largerFirst<&Unit::masterId>;

Comparator comparatorOf(Entity::SortType type)
{
    static constexpr Comparator kBySortType[] = {sort_rare, sort_lv,   sort_hp,   sort_attack,  sort_sld,
                                                 sort_cost, sort_crit, sort_attr, sort_gettime, sort_favorite};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kBySortType) ? kBySortType[index] : sort_ability;
}

bool inOriginOrder(const Unit& a, const Unit& b)
{
    for (const Comparator before :
         {sort_rare, sort_lv, sort_hp, sort_attack, sort_sld, sort_cost, sort_crit, sort_attr, sort_master_id}) {
        if (before(a, b) || before(b, a))
            return before(a, b);
    }
    return false;
}

std::vector<Unit> sorted(std::vector<Unit> units, Comparator before)
{
    std::stable_sort(units.begin(), units.end(), before);
    return units;
}

/// An id that names no unit counts as a fresh unit, of the lowest rarity.
int countAtLeast(Entity::RARE rare, std::span<const VnID> ids, const Entity& entity)
{
    return static_cast<int>(
        std::ranges::count_if(ids, [&](const VnID& id) { return entity.getUnitWithId(id).rare >= rare; }));
}

/// A material's experience comes with the bonus already applied, so it may have a fraction.
int wholeExp(const engine::Value& value)
{
    const float exp = VnEntity::toFloatFromObject(value);
    return std::isnan(exp) ? 0 : engine::Value(exp).integer();
}

int accountId()
{
    return VnGameManager::getInstance().getUserEntity().getUserId();
}

} // namespace

struct VnDigUnitEntity::Stored {
    static constexpr auto kFields = fields(
        field("my_unit_list", &Entity::units_, UnitListForm()), field("base_unit_id", &Entity::baseUnitId),
        field("material_unit_id", &Entity::materialUnitIds, listOf(asText)),
        field("synth", &Entity::synth, kSynthFields), field("sell_unit_id", &Entity::sellUnitIds, listOf(asText)),
        flattened(&Entity::sell, field("coin", &UnitSell::coin)), field("favorite_unit_id", &Entity::favoriteUnitId),
        field("favorite_value", &Entity::favoriteValue), field("user_id", &Entity::userId_));
};

void VnDigUnitEntity::Unit::setupAbility()
{
    ability = clampToInt(vital * kAbilityPerVital + attack + sld);
}

std::optional<engine::Dictionary> VnDigUnitEntity::encodeToDictionary() const
{
    return Stored::kFields.write(*this);
}

void VnDigUnitEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    Stored::kFields.read(*this, dictionary);
    reindex();
}

std::optional<engine::Dictionary> VnDigUnitEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::UnitList:
    case VnAPI::ClassUpExec: return engine::Dictionary();
    case VnAPI::UnitSynth: {
        engine::Array materials;
        for (const VnID& id : materialUnitIds) {
            if (!id.empty())
                materials.emplace_back(id.id);
        }
        return engine::Dictionary{{"from", baseUnitId.id}, {"to", std::move(materials)}};
    }
    case VnAPI::UnitSell: return engine::Dictionary{{"unit_id", listOf(asText).write(sellUnitIds)}};
    case VnAPI::UnitFavorite: return engine::Dictionary{{"unit_id", favoriteUnitId.id}, {"favorite", favoriteValue}};
    default: return std::nullopt;
    }
}

void VnDigUnitEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::UnitList) {
        UnitListForm::read(units_, body);
        if (accountId() != 0)
            userId_ = accountId();
    } else if (api == VnAPI::UnitSynth) {
        copyToUnitSynth(body.array());
    } else if (api == VnAPI::UnitSell && body.ifDictionary()) {
        applySale(body.dictionary());
    } else if (api == VnAPI::UnitFavorite && body.ifDictionary()) {
        applyFavorite(body.dictionary());
    } else {
        return;
    }
    reindex();
    save();
}

// The first object is the base unit as it was; each later one is a material, with the levels that it brought. The
// unit list itself changes with the next "unit/list".
void VnDigUnitEntity::copyToUnitSynth(const engine::Array& steps)
{
    std::optional<std::int64_t> nextLevel;
    for (const engine::Value& step : steps) {
        if (!step.ifDictionary())
            continue;
        if (!nextLevel) {
            asText.read(synth.baseUnitId, step["id"]);
            synth.bonus = toFloatFromObject(step["bonus"]);
            synth.nowExp = toIntFromObject(step["exp"]);
            synth.addExp = 0;
            synth.levelUps.clear();
            nextLevel = std::int64_t{getUnitWithId(synth.baseUnitId).level} + 1;
            continue;
        }
        synth.addExp = clampToInt(std::int64_t{synth.addExp} + wholeExp(step["exp"]));
        while (const auto* level = step["levelup"][std::to_string(*nextLevel)].ifDictionary()) {
            kLevelUpFields.read(synth.levelUps.emplace_back(), *level);
            ++*nextLevel;
        }
    }
}

void VnDigUnitEntity::applySale(const engine::Dictionary& body)
{
    sell.coin = toIntFromObject(body["user"]["coin"]);
    for (const VnID& id : sellUnitIds)
        deleteUnitWithId(id);
    sellUnitIds.clear();
}

void VnDigUnitEntity::applyFavorite(const engine::Dictionary& body)
{
    if (Unit* unit = getUnitWithId2(body["id"].string()))
        unit->favorite = toIntFromObject(body["favorite"]);
    favoriteUnitId.clear();
    favoriteValue = 0;
}

void VnDigUnitEntity::reindex()
{
    setUnitListSortIndex();
    makeUnitSortOriginList();
}

Unit VnDigUnitEntity::getUnitWithId(const VnID& id) const
{
    return copyOrFresh(getUnitWithId2(id));
}

Unit* VnDigUnitEntity::getUnitWithId2(const VnID& id)
{
    return findBy(units_, &Unit::unitId, id);
}

const Unit* VnDigUnitEntity::getUnitWithId2(const VnID& id) const
{
    return findBy(units_, &Unit::unitId, id);
}

const Unit* VnDigUnitEntity::getUnitWithIndex2(int index) const
{
    return elementAt(units_, index - 1);
}

Unit VnDigUnitEntity::getUnitMasterFromId(int masterId)
{
    return Unit(VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId(masterId));
}

void VnDigUnitEntity::deleteUnitWithId(const VnID& id)
{
    if (const auto unit = std::ranges::find(units_, id, &Unit::unitId); unit != units_.end())
        units_.erase(unit);
}

void VnDigUnitEntity::setUnitListSortIndex()
{
    int position = 0;
    for (Unit& unit : units_)
        unit.sortIndex = ++position;
}

void VnDigUnitEntity::makeUnitSortOriginList()
{
    sortOrigin_ = sorted(units_, inOriginOrder);
}

std::vector<Unit> VnDigUnitEntity::getUnitListWithSortType(SortType type, bool fromOrigin) const
{
    std::vector<Unit> list = sorted(fromOrigin ? sortOrigin_ : units_, comparatorOf(type));
    for (Unit& unit : list) {
        if (const Unit* listed = getUnitWithIndex2(unit.sortIndex); unit.unitId.empty() && listed) {
            unit.unitId = listed->unitId;
            unit.name = listed->name;
        }
    }
    return list;
}

std::vector<int> VnDigUnitEntity::getUnitIndexListWithSortType(SortType type, bool fromOrigin) const
{
    std::vector<int> indexes;
    for (const Unit& unit : getUnitListWithSortType(type, fromOrigin))
        indexes.push_back(unit.sortIndex);
    return indexes;
}

int VnDigUnitEntity::getRareUnitValueWithSynthUnit(RARE rare) const
{
    std::vector<VnID> chosen;
    std::ranges::copy_if(materialUnitIds, std::back_inserter(chosen), [](const VnID& id) { return !id.empty(); });
    return countAtLeast(rare, chosen, *this);
}

int VnDigUnitEntity::getRareUnitValueWithSellUnit(RARE rare) const
{
    return countAtLeast(rare, sellUnitIds, *this);
}

bool VnDigUnitEntity::isSameUserId() const
{
    return userId_ != 0 && userId_ == accountId();
}

Unit VnDigUnitEntity::copyToUnit(const engine::Value& object)
{
    Unit unit = getUnitMasterFromId(toIntFromObject(object["master_id"]));
    kUnitFields.read(unit, object);
    unit.setupAbility();
    return unit;
}

engine::Dictionary VnDigUnitEntity::convertToDictionary(const Unit& unit)
{
    return kUnitFields.write(unit);
}

} // namespace velorn

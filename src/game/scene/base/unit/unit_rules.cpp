/*
 * Works out deck costs, prices and experience for the unit screens, and decides which units are
 * free to be given up. The functions keep no state and work on the entities passed in. Membership
 * in a deck is the base of the spare check, which in turn decides what dropStaleChoices removes.
 */
#include "game/scene/base/unit/unit_rules.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/vn_entity_manager.h"

#include <algorithm>

namespace velorn::unit_rules {
namespace {

constexpr double kSameJobFactor = 1.5;
constexpr int kCoinsPerLevelAndMaterial = 100;

} // namespace

std::span<const Unit> membersOf(const Deck& deck)
{
    // The span points into the deck, so the deck must outlive it.
    return std::span(deck.units).first(VnDigDeckEntity::kPartnerSlot - 1);
}

int total(const Deck& deck, int Unit::*value)
{
    int sum = 0;
    for (const Unit& member : membersOf(deck))
        sum += member.*value;
    return sum;
}

bool isMember(const Deck& deck, const VnID& id)
{
    // Without the first test an empty id would match an empty slot.
    return !id.empty() && std::ranges::count(membersOf(deck), id, &Unit::unitId) > 0;
}

Unit unitInSlot(const Deck& deck, int slot)
{
    return slot >= 0 && slot < std::ssize(deck.units) ? deck.units[static_cast<std::size_t>(slot)] : Unit();
}

int costRoomFor(const Deck& deck, int slot, int costLimit)
{
    // The slot's present unit leaves, so its cost is free again: with a limit of 50, a total of 45
    // and 12 in the slot, 17 is left.
    return costLimit + unitInSlot(deck, slot).cost - total(deck, &Unit::cost);
}

std::vector<int> decksHolding(const VnDigDeckEntity& decks, const VnID& id)
{
    std::vector<int> found;
    for (int index = 0; index < VnDigDeckEntity::kDeckCount; ++index) {
        if (isMember(decks.getDeck(index + 1), id))
            found.push_back(index);
    }
    return found;
}

bool isSpare(const Unit& unit, const VnDigDeckEntity& decks)
{
    return unit.favorite == 0 && decksHolding(decks, unit.unitId).empty();
}

void dropStaleChoices(VnFllowEntity& choices, const VnDigUnitEntity& units, const VnDigDeckEntity& decks)
{
    const auto isStale = [&](const VnID& id) {
        const Unit* unit = units.getUnitWithId2(id);
        return !unit || !isSpare(*unit, decks);
    };
    std::erase_if(choices.sellUnits, isStale);
    // Going from the last position down, the loop skips nothing if the entries behind a deleted
    // one move up.
    for (int position = choices.getMaterialUnitValue(); position >= 1; --position) {
        const VnID& id = choices.materialUnits[static_cast<std::size_t>(position - 1)];
        if (isStale(id) || id == choices.selectBaseUnitId)
            choices.deleteMaterialUnitIndex(position);
    }
}

int salePrice(const Unit& unit)
{
    return unit.level * unit.basePrice;
}

int materialExperience(const Unit& material, const Unit& base)
{
    // The fraction is cut off: level 5 with a baseExp of 25 and the same attr gives 187, not
    // 187.5.
    return static_cast<int>(material.level * material.baseExp * (material.attr == base.attr ? kSameJobFactor : 1.0));
}

int compositionCost(const Unit& base, int materialCount)
{
    return materialCount * base.level * kCoinsPerLevelAndMaterial;
}

int experienceToNextLevel(const Unit& unit)
{
    // At lvMax this finds the row of the unit's own level, so a unit that has reached its exp gets
    // 0.
    const auto* next = VnEntityManager::master<VnDigUnitMasterEntity>().getUnitLevelMaster(
        unit.lvGrowType, std::min(unit.lvMax, unit.level + 1));
    return next ? std::max(0, next->exp - unit.exp) : 0;
}

} // namespace velorn::unit_rules

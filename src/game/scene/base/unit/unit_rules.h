#pragma once

#include "game/entity/unit/vn_dig_deck_entity.h"

#include <span>

// The sums behind the previews of the unit screens; the server does the same ones. Decks and slots count from 0 here.

namespace velorn {

class VnFllowEntity;

namespace unit_rules {

using Unit = VnDigUnitEntity::Unit;
using Deck = VnDigDeckEntity::Deck;

/// The player's own four, without the partner.
std::span<const Unit> membersOf(const Deck& deck);
int total(const Deck& deck, int Unit::*value);
bool isMember(const Deck& deck, const VnID& id);
/// An empty unit for a slot that the deck lacks.
Unit unitInSlot(const Deck& deck, int slot);
/// The most that a unit may cost to take that slot.
int costRoomFor(const Deck& deck, int slot, int costLimit);
std::vector<int> decksHolding(const VnDigDeckEntity& decks, const VnID& id);

/// Whether a unit may be sold or used as a material: it is in no deck, and no favourite.
bool isSpare(const Unit& unit, const VnDigDeckEntity& decks);
/// The choices outlive their screen, so this takes out of the sale list and the material slots all that is no longer
/// owned or spare, and out of the latter the base unit too. Does not save.
void dropStaleChoices(VnFllowEntity& choices, const VnDigUnitEntity& units, const VnDigDeckEntity& decks);

int salePrice(const Unit& unit);
int materialExperience(const Unit& material, const Unit& base);
int compositionCost(const Unit& base, int materialCount);
/// 0 at the maximum level, and for a level that the table lacks.
int experienceToNextLevel(const Unit& unit);

} // namespace unit_rules
} // namespace velorn

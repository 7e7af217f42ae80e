#pragma once

#include "game/entity/unit/vn_dig_deck_entity.h"

namespace velorn {

/// A strong party of up to four that costs no more than `costLimit`, from units listed strongest first.
///
/// It is a quick search, not the best party there is: it ends with the first selection that fills every slot, and takes
/// no member who costs more than the leader.
std::vector<VnDigUnitEntity::Unit> chooseAutoDeck(std::vector<VnDigUnitEntity::Unit> byAbility, int costLimit);

/// Puts that party into a deck, whose partner stays. False, with the deck unchanged, when no unit fits. Does not save.
bool assembleAutoDeck(VnDigDeckEntity& decks, int deckNo, const VnDigUnitEntity& units, int costLimit);

} // namespace velorn

/*
 * Answers questions about a player's units, decks, items and progress from the record alone, and
 * passes the database the values that it indexes players by.
 */
#include "server/player/player.h"

#include "server/core/database.h"
#include "server/core/text.h"

#include <algorithm>
#include <utility>

namespace server {

const Unit* Player::findUnit(std::string_view id) const
{
    const auto found = std::ranges::find(units, id, &Unit::id);
    return found != units.end() ? &*found : nullptr;
}

Unit* Player::findUnit(std::string_view id)
{
    // The const overload does the search; casting its answer back is legal because this object is
    // not const.
    return const_cast<Unit*>(std::as_const(*this).findUnit(id));
}

const Unit& Player::leader() const
{
    // Empty places, and ids that no unit has, are passed over.
    for (const std::string& id : decks.at(activeDeck)) {
        if (const Unit* unit = findUnit(id))
            return *unit;
    }
    // Throws if the player owns no unit at all.
    return units.at(0);
}

bool Player::isInDeck(std::string_view unitId) const
{
    return std::ranges::any_of(decks, [&](const Deck& deck) { return std::ranges::find(deck, unitId) != deck.end(); });
}

int Player::itemCount(int masterId) const
{
    const auto found = items.find(masterId);
    return found != items.end() ? found->second : 0;
}

void Player::index(Database& database, int uid, const Player& player)
{
    database.indexPlayer({.uid = uid,
                          .level = player.level,
                          .named = !player.name.empty(),
                          .simulated = player.simulated,
                          .foldedName = foldedName(player.name)});
}

bool Player::isPastTutorial() const
{
    return finishedTutorials.contains(kLastCompulsoryTutorial);
}

} // namespace server

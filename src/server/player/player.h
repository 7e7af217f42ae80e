#pragma once

#include "server/core/calendar.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Database;

/// One of a player's diggers. Its strength follows from its master row and its level.
struct Unit {
    std::string id; ///< Unique on the whole server.
    int masterId = 0;
    int level = 1;
    int exp = 0;
    bool favorite = false;
    Seconds created = 0;

    void fields(auto field)
    {
        field("id", id);
        field("master_id", masterId);
        field("level", level);
        field("exp", exp);
        field("favorite", favorite);
        field("created", created);
    }
};

/// What a player is and owns. What only one family of endpoints cares for is kept in that family's own record.
struct Player {
    static constexpr std::string_view kKey = "player";
    static constexpr int kDeckCount = 6;
    /// The fifth place of a party is the partner's, and is not stored.
    static constexpr int kDeckSize = 4;

    /// Unit ids, the leader's first; an empty place has an empty id.
    using Deck = std::array<std::string, kDeckSize>;

    int uid = 0;
    int code = 0; ///< The friend code, which is also the invitation code.
    std::string name;
    bool simulated = false;
    Seconds lastAccess = 0;
    int loginDay = 0;

    int level = 1;
    int exp = 0;
    /// As it stood at `staminaTime`. Use "server/player/stamina.h".
    int stamina = 0;
    Seconds staminaTime = 0;

    int coins = 0;
    int paidGold = 0; ///< The premium currency has a bought part and a given part.
    int freeGold = 0;
    int gachaPoints = 0;
    int gachaTickets = 0;
    int legacySouls = 0;

    int maxUnits = 0;
    std::vector<Unit> units;
    std::array<Deck, kDeckCount> decks;
    int activeDeck = 0;       ///< An index into `decks`.
    std::map<int, int> items; ///< Count by master id.

    std::set<int> knownUnits; ///< Master ids of all that were ever owned.
    std::set<int> knownItems;
    std::set<int> finishedTutorials;

    Unit* findUnit(std::string_view id);
    const Unit* findUnit(std::string_view id) const;
    /// The first member of the active deck, or failing that any unit. A player always keeps one.
    const Unit& leader() const;
    bool isInDeck(std::string_view unitId) const;
    bool hasRoomForUnit() const { return static_cast<int>(units.size()) < maxUnits; }
    int itemCount(int masterId) const;
    int gold() const { return paidGold + freeGold; }
    /// The compulsory tutorial is over.
    bool isPastTutorial() const;

    static void index(Database& database, int uid, const Player& player);

    void fields(auto field)
    {
        field("uid", uid);
        field("code", code);
        field("name", name);
        field("simulated", simulated);
        field("last_access", lastAccess);
        field("login_day", loginDay);
        field("level", level);
        field("exp", exp);
        field("stamina", stamina);
        field("stamina_time", staminaTime);
        field("coins", coins);
        field("paid_gold", paidGold);
        field("free_gold", freeGold);
        field("gacha_points", gachaPoints);
        field("gacha_tickets", gachaTickets);
        field("legacy_souls", legacySouls);
        field("max_units", maxUnits);
        field("units", units);
        field("decks", decks);
        field("active_deck", activeDeck);
        field("items", items);
        field("known_units", knownUnits);
        field("known_items", knownItems);
        field("finished_tutorials", finishedTutorials);
    }
};

/// Ids in the tutorial master. Entries 1 to 3 end with the missions of the same number in the first dungeon.
inline constexpr int kFirstDrawTutorial = 4;
inline constexpr int kLastCompulsoryTutorial = 14;

} // namespace server

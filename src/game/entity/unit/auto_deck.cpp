/*
 * Picks a party for a deck within a cost limit and writes it to the deck's own slots. The
 * candidates are first thinned out by cost, then a backtracking search fills the slots greedily,
 * drops the last member and tries cheaper ones in its place. The candidates have to arrive
 * strongest first, because both steps take units in list order.
 */
#include "game/entity/unit/auto_deck.h"

#include <map>

namespace velorn {
namespace {

using Unit = VnDigUnitEntity::Unit;
/// Positions in the list of candidates.
using Selection = std::vector<std::size_t>;

// The partner stands in the last slot, 5, which leaves slots 1 to 4.
constexpr std::size_t kOwnSlots = VnDigDeckEntity::kPartnerSlot - 1;

/// Of each cost, a deck has room for only the strongest four.
void dropSpareUnits(std::vector<Unit>& units)
{
    std::map<int, std::size_t> counts;
    std::vector<Unit> kept;
    for (Unit& unit : units) {
        // Counting in list order keeps the strongest of each cost only if the list is sorted by
        // ability. The kept units stay in that order for the search.
        if (++counts[unit.cost] <= kOwnSlots)
            kept.push_back(std::move(unit));
    }
    units = std::move(kept);
}

int getDeckScore(const std::vector<Unit>& units, const Selection& chosen)
{
    int score = 0;
    for (const std::size_t position : chosen)
        score += units[position].ability;
    return score;
}

// With limit 10 and units of cost 6, 5, 5 and ability 50, 45, 40, the first pass takes the 6 alone
// and scores 50. Dropping it sets the cap to 5, so the next pass takes both fives and scores 85.
// Dropping those finds nothing better, and the two fives are returned.
Selection search(const std::vector<Unit>& units, int costLimit)
{
    Selection chosen;
    Selection best;
    std::size_t position = 0;
    int cap = costLimit;
    int remaining = costLimit;

    // The search goes on from the dropped unit's place, for cheaper units only.
    const auto dropLast = [&] {
        position = chosen.back();
        chosen.pop_back();
        remaining += units[position].cost;
        cap = units[position].cost - 1;
    };

    while (true) {
        for (; remaining > 0 && chosen.size() < kOwnSlots && position < units.size(); ++position) {
            const int cost = units[position].cost;
            if (cost > remaining || cost > cap)
                continue;
            // The first member is the leader, and its cost caps the members after it.
            if (chosen.empty())
                cap = cost;
            chosen.push_back(position);
            remaining -= cost;
        }

        const int gain = getDeckScore(units, chosen) - getDeckScore(units, best);
        // All slots filled, or all candidates taken, ends the search; on a tie the newer selection
        // wins. With no candidates at all both sizes are 0, and the empty selection returns at
        // once.
        if (chosen.size() == kOwnSlots || chosen.size() == units.size())
            return gain >= 0 ? chosen : best;
        if (gain > 0)
            best = chosen;
        if (chosen.empty())
            return best;

        dropLast();
        // The dropped unit cost 1, so nothing cheaper can replace it, and the member before it is
        // dropped as well.
        if (cap == 0) {
            if (chosen.empty())
                return best;
            dropLast();
        }
    }
}

} // namespace

std::vector<Unit> chooseAutoDeck(std::vector<Unit> byAbility, int costLimit)
{
    dropSpareUnits(byAbility);
    std::vector<Unit> party;
    for (const std::size_t position : search(byAbility, costLimit))
        party.push_back(byAbility[position]);
    return party;
}

bool assembleAutoDeck(VnDigDeckEntity& decks, int deckNo, const VnDigUnitEntity& units, int costLimit)
{
    std::vector<Unit> party =
        chooseAutoDeck(units.getUnitListWithSortType(VnDigUnitEntity::SortType::Ability, false), costLimit);
    if (party.empty())
        return false;
    // Pads a short party with fresh units, so that slots it does not fill are overwritten and no
    // former member stays.
    party.resize(kOwnSlots);
    int slot = 0;
    for (const Unit& unit : party)
        decks.changeDeckUnit(deckNo, ++slot, unit);
    return true;
}

} // namespace velorn

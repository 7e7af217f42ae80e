/*
 * Feeds chooseAutoDeck lists of units that differ only in ability and cost, and compares the
 * abilities of the party it returns, in order, with the expected ones. Abilities stand for the
 * units here, so the figures within a case have to differ.
 */
#include "game/entity/unit/auto_deck.h"

#include <gtest/gtest.h>

namespace velorn {
namespace {

struct Candidate {
    int ability;
    int cost;
};

std::vector<int> chosenAbilities(const std::vector<Candidate>& candidates, int costLimit)
{
    // Ability and cost are all that is filled in; the other fields keep their defaults.
    std::vector<VnDigUnitEntity::Unit> units(candidates.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i].ability = candidates[i].ability;
        units[i].cost = candidates[i].cost;
    }
    std::vector<int> abilities;
    for (const VnDigUnitEntity::Unit& unit : chooseAutoDeck(units, costLimit))
        abilities.push_back(unit.ability);
    return abilities;
}

TEST(AutoDeck, PicksAStrongPartyWithinTheLimit)
{
    // Sums decide a case: under a limit of 9, the units 100, 60 and 5 would add up to 165, but
    // 100, 50 and 49 cost the same 9 and reach 199.
    const struct {
        const char* what;
        std::vector<Candidate> candidates;
        int limit;
        std::vector<int> party;
    } cases[] = {
        {"the limit is met exactly", {{100, 4}, {90, 3}, {80, 3}}, 7, {100, 90}},
        {"nobody fits", {{100, 4}, {90, 3}}, 2, {}},
        {"nobody is there", {}, 10, {}},
        {"everybody fits", {{100, 4}, {90, 3}}, 20, {100, 90}},
        {"four cheap ones beat one dear one", {{100, 8}, {40, 2}, {39, 2}, {38, 2}, {37, 2}}, 8, {40, 39, 38, 37}},
        {"a full party that is weaker loses", {{200, 8}, {40, 2}, {39, 2}, {38, 2}, {37, 2}}, 8, {200}},
        {"no member costs more than the leader", {{100, 2}, {90, 5}, {10, 2}, {9, 1}, {8, 1}}, 20, {100, 10, 9, 8}},
        {"a member of cost 1 is dropped with the one before",
         {{100, 5}, {60, 3}, {50, 2}, {49, 2}, {5, 1}},
         9,
         {100, 50, 49}},
        {"units that cost nothing", {{100, 3}, {5, 0}, {4, 9}}, 5, {100, 5}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(chosenAbilities(each.candidates, each.limit), each.party) << each.what;
}

} // namespace
} // namespace velorn

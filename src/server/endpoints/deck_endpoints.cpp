/*
 * Lists the player's decks, replaces the members of one and chooses the active one. A deck holds
 * unit ids, with an empty text for a free place, so units are looked up anew each time. An edit is
 * built and checked as a copy first, and a refused one leaves the stored deck as it was.
 */
#include "server/adventure.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

// The game counts decks from 1, the array from 0: deck_no 1 is decks[0].
int deckIndex(const Call& call)
{
    const int number = call.args.integer("deck_no");
    require(number >= 1 && number <= Player::kDeckCount, "no such deck");
    return number - 1;
}

int costLimit(Call& call)
{
    return call.world().userLevel(call.player().level).maxDeckCost;
}

// Also serves edit as the check of ownership, since an id that is not among the player's units
// refuses the call. Free places cost nothing.
int costOf(Call& call, const Player::Deck& deck)
{
    int cost = 0;
    for (const std::string& id : deck) {
        if (!id.empty())
            cost += masterOf(call.world(), required(call.player().findUnit(id), "not the player's unit")).cost;
    }
    return cost;
}

Json list(Call& call)
{
    const Player& player = call.player();
    Json decks = Json::array();
    for (const Player::Deck& deck : player.decks) {
        Json members = Json::array();
        for (const std::string& id : deck) {
            // A free place gets a row with master_id 0, so that the others keep their positions.
            const Unit* unit = player.findUnit(id);
            members.push_back(unit ? unitJson(call.world(), *unit) : Json{{"master_id", 0}});
        }
        decks.push_back({{"unit", members}, {"max_cost", costLimit(call)}});
    }
    return {{"deck", decks}};
}

Json edit(Call& call)
{
    const std::vector<std::string> ids = call.args.texts("unit_id");
    Player::Deck edited;
    require(ids.size() >= edited.size(), "too few places");
    // A fifth id is the partner's.
    std::copy_n(ids.begin(), edited.size(), edited.begin());
    for (const std::string& id : edited)
        require(id.empty() || std::ranges::count(edited, id) == 1, "a unit stands in two places");

    // A class-up can leave a deck over the limit. The player may then work it down step by step.
    Player::Deck& deck = call.player().decks[deckIndex(call)];
    // With a limit of 50 and a stored deck that costs 60, an edit to 58 passes and one to 61 does
    // not. Once the deck is at 50 or less, the limit alone decides.
    require(costOf(call, edited) <= std::max(costLimit(call), costOf(call, deck)), "the deck costs too much");
    deck = edited;
    noteDeckEdit(call);
    return emptyBody();
}

Json activate(Call& call)
{
    call.player().activeDeck = deckIndex(call);
    return emptyBody();
}

} // namespace

Endpoints deckEndpoints()
{
    return {{"deck/list", list}, {"deck/edit", edit}, {"deck/active", activate}};
}

} // namespace server

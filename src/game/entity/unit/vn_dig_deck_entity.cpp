/*
 * Keeps the player's decks together with the id of the account that they belong to. A list answer
 * overwrites the decks and the owner; changeDeckUnit alters them in memory, and createEditDeck
 * sends the deck that editDeckNo names. Deck and slot numbers count from 1 in the interface and
 * are shifted by one for the arrays. List and edit answers save, while the changing methods leave
 * that to the caller.
 */
#include "game/entity/unit/vn_dig_deck_entity.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using Deck = VnDigDeckEntity::Deck;
using Unit = VnDigDeckEntity::Unit;

// A master id of 0 marks an empty slot, in the file as well as in the server's answers.
bool namesUnit(const engine::Value& object)
{
    return VnEntity::toIntFromObject(object["master_id"]) != 0;
}

/// In the file, unlike in an answer, an empty slot leaves the slot as it was.
struct StoredSlotForm {
    static void read(Unit& unit, const engine::Value& object)
    {
        if (namesUnit(object))
            unit = VnDigUnitEntity::copyToUnit(object);
    }
    static engine::Value write(const Unit& unit) { return VnDigUnitEntity::convertToDictionary(unit); }
};

constexpr auto kDeckFields =
    fields(field("unit", &Deck::units, listOf(StoredSlotForm())), field("max_cost", &Deck::maxCost));

bool isDeckNo(int deckNo)
{
    return deckNo >= 1 && deckNo <= VnDigDeckEntity::kDeckCount;
}

int accountId()
{
    return VnGameManager::getInstance().getUserEntity().getUserId();
}

} // namespace

// Nested in the class for access to the private decks_ and userId_.
struct VnDigDeckEntity::Stored {
    static constexpr auto kFields =
        fields(numbered("deck%02d", 0, &VnDigDeckEntity::decks_, kDeckFields),
               field("edit_deck_no", &VnDigDeckEntity::editDeckNo), field("user_id", &VnDigDeckEntity::userId_));
};

std::optional<engine::Dictionary> VnDigDeckEntity::encodeToDictionary() const
{
    return Stored::kFields.write(*this);
}

void VnDigDeckEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    Stored::kFields.read(*this, dictionary);
    // Decks without a stored owner are taken to belong to the current account. If that id is 0
    // too, the owner stays unknown and isSameUserId answers false.
    if (userId_ == 0)
        userId_ = accountId();
}

std::optional<engine::Dictionary> VnDigDeckEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::DeckList: return engine::Dictionary();
    case VnAPI::DeckEdit: return createEditDeck();
    case VnAPI::DeckActive: return engine::Dictionary{{"deck_no", editDeckNo}};
    default: return std::nullopt;
    }
}

engine::Dictionary VnDigDeckEntity::createEditDeck() const
{
    // An editDeckNo outside 1 to 6 gives an empty deck here, not an index out of range.
    const Deck deck = getDeck(editDeckNo);
    engine::Array ids;
    // Empty slots add an id too, so the array has five entries and the position tells the slot.
    for (const Unit& unit : deck.units)
        ids.emplace_back(unit.unitId.id);
    return {{"deck_no", editDeckNo}, {"unit_id", std::move(ids)}};
}

void VnDigDeckEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    if (api == VnAPI::DeckList) {
        convertDecksFromArray(response["body"]["deck"].array());
        // An account id of 0 must not erase an owner that is already known.
        if (accountId() != 0)
            userId_ = accountId();
    }
    // Nothing is read from an edit answer; the save stores the decks as they were changed locally
    // before the call.
    if (api == VnAPI::DeckList || api == VnAPI::DeckEdit)
        save();
}

void VnDigDeckEntity::convertDecksFromArray(const engine::Array& decks)
{
    // Takes the shorter of the two lengths: decks beyond the sixth are ignored, and with fewer in
    // the answer the rest keep their units.
    for (std::size_t i = 0; i < std::min(decks.size(), decks_.size()); ++i) {
        if (!decks[i].ifDictionary())
            continue;
        Deck& deck = decks_[i];
        for (std::size_t slot = 0; slot < deck.units.size(); ++slot) {
            // An object with master id 0 empties the slot, while a value that is no dictionary
            // leaves the unit as it was.
            if (const engine::Value& object = decks[i]["unit"].at(slot); object.ifDictionary())
                deck.units[slot] = namesUnit(object) ? VnDigUnitEntity::copyToUnit(object) : Unit();
        }
        deck.maxCost = toIntFromObject(decks[i]["max_cost"]);
    }
}

Deck VnDigDeckEntity::getDeck(int deckNo) const
{
    return isDeckNo(deckNo) ? decks_[deckNo - 1] : Deck();
}

void VnDigDeckEntity::changeDeckUnit(int deckNo, int slotNo, const Unit& unit)
{
    if (isDeckNo(deckNo) && slotNo >= 1 && slotNo <= kSlotCount)
        decks_[deckNo - 1].units[slotNo - 1] = unit;
}

// Empties slot 5 of all six decks, not just of the deck in use. Does not save.
void VnDigDeckEntity::clearPartnerUnit()
{
    for (Deck& deck : decks_)
        deck.units[kPartnerSlot - 1] = Unit();
}

int VnDigDeckEntity::getDeckUnitValueWithMasterId(int masterId, const VnID& except) const
{
    std::vector<VnID> counted;
    for (const Deck& deck : decks_) {
        for (const Unit& unit : deck.units) {
            // The same unit may stand in several decks, so units are told apart by id. If units 7
            // and 9 are of one kind and 7 stands in two decks, the result is 2, or 1 with 7 as the
            // exception.
            const bool isNew = std::ranges::find(counted, unit.unitId) == counted.end();
            if (unit.masterId == masterId && unit.unitId != except && isNew)
                counted.push_back(unit.unitId);
        }
    }
    return static_cast<int>(counted.size());
}

bool VnDigDeckEntity::isSameUserId() const
{
    // Without the test for 0, an unknown owner would match an account id that is 0 as well.
    return userId_ != 0 && userId_ == accountId();
}

} // namespace velorn

#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"

namespace velorn {

/// The player's six decks of five units. Decks and slots are numbered from 1 here.
class VnDigDeckEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DigDeck;
    static constexpr int kDeckCount = 6;
    static constexpr int kSlotCount = 5;
    /// Holds another player's unit for the length of one dig.
    static constexpr int kPartnerSlot = 5;

    using Unit = VnDigUnitEntity::Unit;

    struct Deck {
        std::array<Unit, kSlotCount> units;
        int maxCost = 0;
    };

    VnDigDeckEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// An empty deck for a number that names none.
    Deck getDeck(int deckNo) const;
    /// Ignores numbers that name no slot. Does not save.
    void changeDeckUnit(int deckNo, int slotNo, const Unit& unit);
    void clearPartnerUnit();
    /// How many different units of that kind stand in any deck, `except` aside.
    int getDeckUnitValueWithMasterId(int masterId, const VnID& except) const;
    /// Whether the decks belong to the account that is playing.
    bool isSameUserId() const;
    /// False when no file told whose the decks are: it was missing or could not be read.
    bool hasStoredOwner() const { return userId_ != 0; }

    /// The deck that "deck/edit" and "deck/active" send.
    int editDeckNo = 0;

private:
    struct Stored;

    engine::Dictionary createEditDeck() const;
    void convertDecksFromArray(const engine::Array& decks);

    std::array<Deck, kDeckCount> decks_;
    int userId_ = 0;
};

} // namespace velorn

#pragma once

#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/vn_id.h"

namespace velorn {

/// The player's units, with what the screens hand to a composition, a sale or a favourite mark, and what came of it.
class VnDigUnitEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DigUnit;
    static constexpr int kMaterialSlots = 5;

    using RARE = VnDigUnitMasterEntity::RARE;
    using ATTR = VnDigUnitMasterEntity::ATTR;

    /// Each puts the larger value first. Any other number sorts by ability too.
    enum class SortType { Rare, Level, Hp, Attack, Sld, Cost, Crit, Attr, GetTime, Favorite, Ability };

    /// A master record with the player's own values on top. An empty slot is a fresh unit: master id 0 and no unit id.
    struct Unit : VnDigUnitMasterEntity::UnitMaster {
        Unit() = default;
        explicit Unit(const UnitMaster& master) : UnitMaster(master) {}

        void setupAbility();

        /// Takes the values of a friend's unit, and keeps the master record.
        template <class FriendUnit>
        void copy(const FriendUnit& other)
        {
            unitId = other.unitId;
            level = other.level;
            exp = other.exp;
            vital = other.vital;
            attack = other.attack;
            sld = other.sld;
            setupAbility();
        }

        VnID unitId;
        int vital = 0;
        int attack = 0;
        int sld = 0;
        int exp = 0;
        int favorite = 0;
        /// One number for overall strength.
        int ability = 0;
        int created = 0;
        /// The position in the unit list, from 1.
        int sortIndex = 0;
    };

    /// One level gained, with the values before and after it.
    struct UnitSynthLevelUp {
        int lv = 0;
        std::array<int, 2> vit{};
        std::array<int, 2> atk{};
    };

    struct UnitSynth {
        VnID baseUnitId;
        float bonus = 0;
        int nowExp = 0;
        int addExp = 0;
        std::vector<UnitSynthLevelUp> levelUps;
    };

    struct UnitSell {
        int coin = 0;
    };

    VnDigUnitEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// In the server's order.
    const std::vector<Unit>& getUnitList() const { return units_; }
    /// A fresh unit when there is none.
    Unit getUnitWithId(const VnID& id) const;
    Unit* getUnitWithId2(const VnID& id);
    const Unit* getUnitWithId2(const VnID& id) const;
    /// By sort index, so from 1.
    const Unit* getUnitWithIndex2(int index) const;
    /// A fresh unit of that kind.
    static Unit getUnitMasterFromId(int masterId);

    /// Leaves the sort indexes and the origin order to setUnitListSortIndex() and makeUnitSortOriginList().
    void deleteUnitWithId(const VnID& id);
    void setUnitListSortIndex();
    void makeUnitSortOriginList();

    /// Ties keep the server's order or, with `fromOrigin`, go by rarity, level, hit points, attack, shield, cost,
    /// critical rate, job and kind.
    std::vector<Unit> getUnitListWithSortType(SortType type, bool fromOrigin) const;
    std::vector<int> getUnitIndexListWithSortType(SortType type, bool fromOrigin) const;

    /// How many of the chosen materials, or of the units chosen for sale, are at least that rare.
    int getRareUnitValueWithSynthUnit(RARE rare) const;
    int getRareUnitValueWithSellUnit(RARE rare) const;

    /// Whether the list belongs to the account that is playing.
    bool isSameUserId() const;
    /// False when no file told whose the units are: it was missing or could not be read.
    bool hasStoredOwner() const { return userId_ != 0; }

    /// A unit from its stored object: the master record of its kind, then its own values.
    static Unit copyToUnit(const engine::Value& object);
    static engine::Dictionary convertToDictionary(const Unit& unit);

    VnID baseUnitId;
    /// An empty id is a free slot.
    std::array<VnID, kMaterialSlots> materialUnitIds;
    std::vector<VnID> sellUnitIds;
    VnID favoriteUnitId;
    int favoriteValue = 0;

    UnitSynth synth;
    UnitSell sell;

private:
    struct Stored;

    void copyToUnitSynth(const engine::Array& steps);
    void applySale(const engine::Dictionary& body);
    void applyFavorite(const engine::Dictionary& body);
    void reindex();

    std::vector<Unit> units_;
    std::vector<Unit> sortOrigin_;
    int userId_ = 0;
};

} // namespace velorn

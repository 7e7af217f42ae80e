#pragma once

#include "game/entity/map/vn_mission_master_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"

namespace velorn {

enum class VnShortcutId;

/// A server list that has changed, or a hint for the next screen. Whoever acts on the flag clears it.
enum class NeedUpdateKind {
    UnitList = 0,
    ItemList = 1,
    // The "new" marks on the treasure screen's tabs.
    NewArtifacts = 2,
    NewVehicles = 3,
    NewLithographs = 4,
    /// The world map has something new to show after a dig.
    MapContent = 5,
    AllMaps = 6,
    Victims = 7,
    FriendList = 8,
    ClassUpList = 9,
    DeckList = 10,
    PartnerList = 11,
    MonsterCollection = 13,
    // Why the world map was opened: for `selectedItemId`, `selectedMapDungeonId` or `selectedMapEventId`.
    MapForItem = 14,
    MapForQuest = 15,
    MapForEvent = 16,
    // The finds of the last dig that the world map has still to present.
    PresentArtifacts = 17,
    PresentVehicles = 18,
    PresentLithographs = 19,
    GachaList = 20,
    ShopList = 21,
    ActiveDeck = 22,
    UserData = 23,
};

/// The values of VnFllowEntity, apart from it so that they can be reset in one go.
struct FllowSelections {
    static constexpr int kMaterialSlots = VnDigUnitEntity::kMaterialSlots;
    static constexpr int kNeedUpdateKinds = 24;

    struct Part {
        int id = 0;
        bool owned = false;
        bool isNew = false;
    };

    /// A treasure that is put together from parts.
    struct Unions {
        int id = 0;
        bool complete = false;
        std::vector<Part> parts;
    };

    struct TreasureSeries {
        std::vector<int> artifacts;
        std::vector<Unions> lithographs;
        std::vector<Unions> vehicles;
    };

    VnShortcutId shortcutId{};

    // The next dig.
    /// From 0, unlike the deck entity's numbers.
    int selectDeckIndex = 0;
    int selectUnitIndex = 0;
    int selectDungeon = 0;
    int selectMissionIndex = 0;
    std::array<int, 3> selectItems{};
    int selectItemIndex = 0;
    int selectFriendId = 0;
    int selectVictimUid = 0;
    int selectVictimMeter = 0;
    bool rescueFlag = false;
    /// The dig starts from a check point.
    bool restartFlag = false;
    bool firstHelpFlag = false;

    // What the last dig brought.
    bool unlimited = false;
    bool newUnit = false;
    std::optional<TreasureSeries> treasureSeries;

    // The unit screens.
    VnID selectBaseUnitId;
    VnID selectChangeUnitId;
    /// Filled from the front.
    std::array<VnID, kMaterialSlots> materialUnits;
    std::array<int, kMaterialSlots> materialUnitMasterIds{};
    std::vector<VnID> sellUnits;
    VnID selectDetailUnitId;
    /// 0 for a unit that the player owns.
    int selectDetailUnitMasterId = 0;

    // Sort orders and tabs, as last shown.
    VnDigUnitEntity::SortType unitSortType{};
    VnFriendEntity::SortType friendSortType{};
    int itemSortType = 0;
    int itemCompositionSortType = 0;
    int selectedTabTreasure = 1;
    int selectedTabShop = 1;
    int selectedTabMail = 1;
    int selectedTabQuest = 2;
    int selectedTabFriend = 1;
    int selectedTabExchange = 1;

    // What the next screen is to open.
    int compositionItemId = 0;
    int selectMailId = 0;
    int selectMonsterId = 0;
    int selectCollectionType = 0;
    int selectedItemId = 0;
    int selectedMapDungeonId = 0;
    int selectedMapMissionIndex = 0;
    int selectedMapEventId = 0;
    int selectedInfoId = 0;

    std::array<bool, kNeedUpdateKinds> needUpdate{};

    // The rest is never saved, so it lasts for one scene.
    /// The home-base status that the player came from.
    int previousStatus = 0;
    /// The status of the friend screen that opened a friend's detail.
    int friendReturnStatus = 0;
    /// The premium-currency shop is shown over another screen.
    bool shopPopUp = false;
    int shownQuestId = 0;
    /// The gacha that the menu opens on: that of a banner, of a quest or of the last draw.
    int gachaGroupId = 0;
    /// The home-base status that presents the next draw.
    int presentationStatus = 0;
    std::vector<VnMissionMasterEntity::PlayCondition> playConditions;
};

/// What one screen chooses and another needs. It never talks to the server. A screen that writes a member saves the
/// entity before the scene changes; the operations say when they save by themselves.
class VnFllowEntity : public VnEntity, public FllowSelections {
public:
    static constexpr VnEntityId kId = VnEntityId::Fllow;

    using NeedUpdateKind = velorn::NeedUpdateKind;
    enum class TreasureKind { Artifact = 1, Lithograph = 2, Vehicle = 3 };

    VnFllowEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// Resets everything but `newUnit` and `previousStatus`.
    void initFllowWork();

    // These save.
    void initFllow();
    /// Once for each login: asks for every server list again.
    void initStartingTitle();
    /// A victim's uid makes the next dig a rescue.
    void initStartingDungeonParam(int victimUid, int victimMeter, bool restart);
    void clearDungeonResponse();
    void saveShortcutId(VnShortcutId id);
    void setDungeonEvent(int eventId);
    void rememberNeedUpdateKindSave(NeedUpdateKind kind);
    void forgetNeedUpdateKindSave(NeedUpdateKind kind);
    void rotateUnitSortType();
    void rotateFriendSortType();

    bool needsUpdate(NeedUpdateKind kind) const;
    /// Does not save.
    void setNeedUpdate(NeedUpdateKind kind, bool needed = true);

    // Composition materials. Positions count from 1, and 0 stands for none.
    int getMaterialUnitValue() const;
    /// Does nothing when every slot is taken.
    void setMaterialUnit(const VnID& id, int masterId);
    /// Closes the gap, and answers how many are left.
    int deleteMaterialUnitIndex(int position);
    int getEquivalenceMaterialUnitIdIndex(const VnID& id) const;
    void clearMaterialUnit();
    /// Clears the base unit too.
    void initLevelUp();

    // Units for sale.
    void setSellUnit(const VnID& id) { sellUnits.push_back(id); }
    int getSellUnitValue() const { return static_cast<int>(sellUnits.size()); }
    /// From 1; 0 for a unit that is not chosen.
    int getEquivalenceSellUnitIdIndex(const VnID& id) const;
    /// `index` counts from 0. Answers how many are left.
    int deleteSellUnitIndex(int index);
    void deleteSellUnitId(const VnID& id);
    void clearSellUnit() { sellUnits.clear(); }

    // The finds of the last dig, from the values of its answer.
    void copyToTreasureSeries(const engine::Value& object);
    void copyToUnlimited(const engine::Value& value);
    void copyToNewUnit(const engine::Value& value);
    /// These two set their three flags by what was found, and save.
    void checkTreasureFlag();
    void checkTreasureSeriesFlag();
    /// Drops the first find of that kind, if there is one, and then saves.
    void eraseTreasureSeriesTop(TreasureKind kind);
    const Unions* getVehicleBySeriesMId(int id) const;
    /// Whether the first vehicle or lithograph is complete.
    bool isNewGetVehicleMainParts() const;
    bool isNewGetLithographMainParts() const;
    /// Whether the first vehicle or lithograph has a new part.
    bool isNewGetVehicleParts() const;
    bool isNewGetLithographParts() const;

private:
    /// An empty series when the dig found nothing.
    const TreasureSeries& finds() const;
    void flagFinds(NeedUpdateKind artifacts, NeedUpdateKind vehicles, NeedUpdateKind lithographs);
};

} // namespace velorn

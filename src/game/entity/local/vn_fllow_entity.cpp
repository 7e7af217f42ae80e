/*
 * Carries the choices that one screen leaves for another, and turns them into a dictionary and
 * back through one table of field forms. The values live in the FllowSelections base, so a reset
 * is a single assignment to that base. Flags in `needUpdate` are indexed by NeedUpdateKind. The
 * finds of a dig come in through copyToTreasureSeries(), raise flags through flagFinds() and leave
 * from the front through eraseTreasureSeriesTop(). Some operations end in save() while others
 * change memory alone, so callers of the latter have to save.
 */
#include "game/entity/local/vn_fllow_entity.h"

#include "game/entity/fields.h"

#include <algorithm>
#include <span>

namespace velorn {
namespace {

using Fllow = FllowSelections;
using Part = Fllow::Part;
using Unions = Fllow::Unions;
using Series = Fllow::TreasureSeries;

// The forms are built from the inside out, part, then unions, then series, because listOf() takes
// the form of its element.
constexpr auto kPartFields = fields(field("id", &Part::id), field("owned", &Part::owned), field("new", &Part::isNew));

constexpr auto kUnionsFields = fields(field("id", &Unions::id), field("complete", &Unions::complete),
                                      field("parts", &Unions::parts, listOf(kPartFields)));

// Artifacts are stored as bare numbers, whereas lithographs and vehicles are objects with parts of
// their own.
constexpr auto kSeriesFields = fields(field("artifacts", &Series::artifacts, listOf(asText)),
                                      field("lithographs", &Series::lithographs, listOf(kUnionsFields)),
                                      field("vehicles", &Series::vehicles, listOf(kUnionsFields)));

/// An empty object stands for no series.
struct SeriesForm {
    static void read(std::optional<Series>& series, const engine::Value& value)
    {
        // The reset comes first so that nothing of an earlier series survives: an empty object
        // leaves no series, and any other starts from a new one.
        series.reset();
        if (!value.dictionary().empty())
            kSeriesFields.read(series.emplace(), value);
    }
    static engine::Value write(const std::optional<Series>& series)
    {
        // The counterpart of read(): no series becomes an empty object, which reads back as no
        // series.
        return series ? kSeriesFields.write(*series) : engine::Dictionary();
    }
};

// clang-format off
constexpr auto kFileFields = fields(
    field("shortcut_id", &Fllow::shortcutId),
    field("select_deck_index", &Fllow::selectDeckIndex),
    field("select_unit_index", &Fllow::selectUnitIndex),
    field("select_dungeon", &Fllow::selectDungeon),
    field("select_mission_index", &Fllow::selectMissionIndex),
    numbered("select_item%02d", 1, &Fllow::selectItems),
    field("select_item_index", &Fllow::selectItemIndex),
    field("select_friend_id", &Fllow::selectFriendId),
    field("composition_item_id", &Fllow::compositionItemId),
    field("item_composition_sort_type", &Fllow::itemCompositionSortType),
    field("item_sort_type", &Fllow::itemSortType),
    field("unit_sort_type", &Fllow::unitSortType),
    field("friend_sort_type", &Fllow::friendSortType),
    field("select_base_unit_id", &Fllow::selectBaseUnitId),
    field("select_change_unit_id", &Fllow::selectChangeUnitId),
    numbered("select_material_unit%02d", 1, &Fllow::materialUnits),
    numbered("select_material_unit_master%02d", 1, &Fllow::materialUnitMasterIds),
    field("select_sell_unit", &Fllow::sellUnits, listOf(asText)),
    field("select_detail_unit_id", &Fllow::selectDetailUnitId),
    field("select_detail_unit_master_id", &Fllow::selectDetailUnitMasterId),
    field("select_victim_uid", &Fllow::selectVictimUid),
    field("select_victim_meter", &Fllow::selectVictimMeter),
    field("select_mail_id", &Fllow::selectMailId),
    field("select_monster_id", &Fllow::selectMonsterId),
    field("select_collection_type", &Fllow::selectCollectionType),
    field("selected_tab_treasure", &Fllow::selectedTabTreasure),
    field("selected_tab_shop", &Fllow::selectedTabShop),
    field("selected_tab_mail", &Fllow::selectedTabMail),
    field("selected_tab_quest", &Fllow::selectedTabQuest),
    field("selected_tab_friend", &Fllow::selectedTabFriend),
    field("selected_item_id", &Fllow::selectedItemId),
    field("selected_map_dungeon_id", &Fllow::selectedMapDungeonId),
    field("selected_map_mission_index", &Fllow::selectedMapMissionIndex),
    field("selected_map_event_id", &Fllow::selectedMapEventId),
    field("selected_info_id", &Fllow::selectedInfoId),
    field("selected_tab_exchange", &Fllow::selectedTabExchange),
    field("unlimited", &Fllow::unlimited),
    field("new_unit", &Fllow::newUnit),
    field("treasureseries", &Fllow::treasureSeries, SeriesForm()),
    numbered("need_update_kind_%d", 0, &Fllow::needUpdate),
    field("rescue_flag", &Fllow::rescueFlag),
    field("restart_flag", &Fllow::restartFlag),
    field("first_help_flag", &Fllow::firstHelpFlag));
// clang-format on

/// From 1; 0 when the id is not there.
int positionOf(const VnID& id, std::span<const VnID> ids)
{
    // The first match wins when an id occurs twice. In {A, B}, B is found at offset 1 and answers
    // 2, which leaves 0 free to mean "not there".
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

// Steps through enumerators that must run without gaps from 0 to `last`. With a last value of 3, 1
// becomes 2 and 3 wraps to 0. A value outside the range, such as -1 or 7 from a stored file, also
// restarts at 0.
template <class SortType>
SortType nextInCycle(SortType type, SortType last)
{
    return type >= SortType() && type < last ? static_cast<SortType>(static_cast<int>(type) + 1) : SortType();
}

bool isFirstComplete(const std::vector<Unions>& treasures)
{
    // The test for an empty list has to come first, since front() on an empty vector is undefined.
    return !treasures.empty() && treasures.front().complete;
}

bool hasFirstNewPart(const std::vector<Unions>& treasures)
{
    // Looks at the first treasure alone. New parts further down the list count once the ones
    // before them are erased.
    return !treasures.empty() && std::ranges::any_of(treasures.front().parts, &Part::isNew);
}

} // namespace

std::optional<engine::Dictionary> VnFllowEntity::encodeToDictionary() const
{
    // Members that the table does not list, such as `previousStatus` and `playConditions`, do not
    // reach the file. A new member needs a line in the table to be kept.
    return kFileFields.write(*this);
}

void VnFllowEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

void VnFllowEntity::initFllowWork()
{
    // Starting from a fresh object means that a member added to FllowSelections is reset without a
    // change here. One that should survive has to be copied over like these two.
    FllowSelections fresh;
    fresh.newUnit = newUnit;
    fresh.previousStatus = previousStatus;
    // The qualified call assigns the FllowSelections part alone and leaves the VnEntity part of
    // this object untouched.
    FllowSelections::operator=(std::move(fresh));
}

void VnFllowEntity::initFllow()
{
    initFllowWork();
    save();
}

void VnFllowEntity::initStartingTitle()
{
    using enum NeedUpdateKind;
    // Supplies the defaults from the declarations, so the quest tab returns to 2 and the other
    // tabs to 1 without repeating those numbers here.
    const FllowSelections fresh;

    shortcutId = fresh.shortcutId;
    initLevelUp();
    clearSellUnit();
    // Must run before the lines below, which take back flags that should not start as true. The
    // four cleared in the loop are hints for a screen rather than lists to fetch again.
    needUpdate.fill(true);
    for (const NeedUpdateKind kind : {MapForItem, MapForQuest, MapForEvent, ActiveDeck})
        setNeedUpdate(kind, false);
    // The fill has also raised the six flags for finds. These two calls set them again from the
    // series that is held, so they must follow it.
    checkTreasureFlag();
    checkTreasureSeriesFlag();

    // Pointers to members let one loop copy the defaults. The list compiles because the members
    // named are all of type int.
    for (const auto member :
         {&Fllow::selectedItemId, &Fllow::selectedMapDungeonId, &Fllow::selectedMapMissionIndex,
          &Fllow::selectedMapEventId, &Fllow::selectedTabTreasure, &Fllow::selectedTabShop, &Fllow::selectedTabMail,
          &Fllow::selectedTabFriend, &Fllow::selectedTabQuest, &Fllow::selectedTabExchange})
        this->*member = fresh.*member;
    // Zero for the victim also turns the rescue flag off. The save() at its end stores the members
    // reset in the loop above, which come after the saves of the two checks.
    initStartingDungeonParam(0, 0, false);
}

// Prepares items, friend and victim for a dig, but leaves the chosen deck, dungeon and mission as
// they are.
void VnFllowEntity::initStartingDungeonParam(int victimUid, int victimMeter, bool restart)
{
    selectItems = {};
    selectItemIndex = 0;
    selectFriendId = 0;
    selectVictimUid = victimUid;
    selectVictimMeter = victimMeter;
    // Derived here so that the flag and the uid cannot disagree: 0 gives false, any other uid
    // true.
    rescueFlag = victimUid != 0;
    restartFlag = restart;
    save();
}

void VnFllowEntity::clearDungeonResponse()
{
    // The flags in `needUpdate` that were raised for these finds stay as they are; dropping the
    // series does not lower them.
    treasureSeries.reset();
    newUnit = false;
    unlimited = false;
    save();
}

void VnFllowEntity::saveShortcutId(VnShortcutId id)
{
    shortcutId = id;
    save();
}

void VnFllowEntity::setDungeonEvent(int eventId)
{
    // Set before the call below, whose save() then stores the id and its flag together.
    selectedMapEventId = eventId;
    rememberNeedUpdateKindSave(NeedUpdateKind::MapForEvent);
}

void VnFllowEntity::rememberNeedUpdateKindSave(NeedUpdateKind kind)
{
    setNeedUpdate(kind, true);
    save();
}

void VnFllowEntity::forgetNeedUpdateKindSave(NeedUpdateKind kind)
{
    setNeedUpdate(kind, false);
    save();
}

void VnFllowEntity::rotateUnitSortType()
{
    // Favorite is the last order in the cycle, so the next step after it is the first one again.
    unitSortType = nextInCycle(unitSortType, VnDigUnitEntity::SortType::Favorite);
    save();
}

void VnFllowEntity::rotateFriendSortType()
{
    friendSortType = nextInCycle(friendSortType, VnFriendEntity::SortType::PlayTime);
    save();
}

bool VnFllowEntity::needsUpdate(NeedUpdateKind kind) const
{
    // A negative kind turns into a huge unsigned index, so the one comparison catches both ends.
    // With 24 flags, 23 is the last index that is read and 24 answers false.
    const auto index = static_cast<std::size_t>(kind);
    return index < needUpdate.size() && needUpdate[index];
}

void VnFllowEntity::setNeedUpdate(NeedUpdateKind kind, bool needed)
{
    // A kind outside the array is ignored without notice, by the same unsigned comparison as in
    // needsUpdate().
    if (const auto index = static_cast<std::size_t>(kind); index < needUpdate.size())
        needUpdate[index] = needed;
}

int VnFllowEntity::getMaterialUnitValue() const
{
    // The offset of the first empty slot is the number of taken ones, provided there are no gaps:
    // {A, B, empty} gives 2, but {A, empty, C} would give 1. With no empty slot the answer is
    // kMaterialSlots.
    return static_cast<int>(std::ranges::find_if(materialUnits, &VnID::empty) - materialUnits.begin());
}

void VnFllowEntity::setMaterialUnit(const VnID& id, int masterId)
{
    // The count doubles as the index of the next free slot. Both arrays are written at that index,
    // so an id and its master id stay paired.
    if (const int next = getMaterialUnitValue(); next < kMaterialSlots) {
        materialUnits[next] = id;
        materialUnitMasterIds[next] = masterId;
    }
}

int VnFllowEntity::deleteMaterialUnitIndex(int position)
{
    const auto remove = [position](auto& slots) {
        // `position` counts from 1, so begin() + position is the slot after the removed one.
        // Removing position 2 from {A, B, C, empty} shifts C down and gives {A, C, empty, empty}.
        // For the last position there is nothing to shift.
        std::move(slots.begin() + position, slots.end(), slots.begin() + position - 1);
        // The shift leaves the last slot behind. Clearing it keeps a full array from holding a
        // leftover there, which getMaterialUnitValue() could count.
        slots.back() = std::remove_reference_t<decltype(slots.back())>();
    };
    // Position 0, the answer for an id that was not found, falls outside the range and changes
    // nothing.
    if (position >= 1 && position <= kMaterialSlots) {
        remove(materialUnits);
        remove(materialUnitMasterIds);
    }
    return getMaterialUnitValue();
}

int VnFllowEntity::getEquivalenceMaterialUnitIdIndex(const VnID& id) const
{
    return positionOf(id, materialUnits);
}

void VnFllowEntity::clearMaterialUnit()
{
    materialUnits = {};
    materialUnitMasterIds = {};
}

void VnFllowEntity::initLevelUp()
{
    selectBaseUnitId.clear();
    clearMaterialUnit();
}

int VnFllowEntity::getEquivalenceSellUnitIdIndex(const VnID& id) const
{
    return positionOf(id, sellUnits);
}

int VnFllowEntity::deleteSellUnitIndex(int index)
{
    // The upper bound excludes the size itself, because erasing at end() is undefined.
    if (index >= 0 && index < getSellUnitValue())
        sellUnits.erase(sellUnits.begin() + index);
    return getSellUnitValue();
}

void VnFllowEntity::deleteSellUnitId(const VnID& id)
{
    // Converts from a position that starts at 1 to an index that starts at 0. An unknown id gives
    // 0 - 1 = -1, which deleteSellUnitIndex() refuses. Of an id that was added twice, the first
    // entry goes.
    deleteSellUnitIndex(getEquivalenceSellUnitIdIndex(id) - 1);
}

void VnFllowEntity::copyToTreasureSeries(const engine::Value& object)
{
    // Replaces the whole series, or clears it for an empty object. It neither saves nor touches
    // the flags; checkTreasureFlag() and checkTreasureSeriesFlag() do that.
    SeriesForm::read(treasureSeries, object);
}

void VnFllowEntity::copyToUnlimited(const engine::Value& value)
{
    ifPresent(asText).read(unlimited, value);
}

void VnFllowEntity::copyToNewUnit(const engine::Value& value)
{
    ifPresent(asText).read(newUnit, value);
}

void VnFllowEntity::checkTreasureFlag()
{
    flagFinds(NeedUpdateKind::NewArtifacts, NeedUpdateKind::NewVehicles, NeedUpdateKind::NewLithographs);
}

void VnFllowEntity::checkTreasureSeriesFlag()
{
    flagFinds(NeedUpdateKind::PresentArtifacts, NeedUpdateKind::PresentVehicles, NeedUpdateKind::PresentLithographs);
}

// The order is artifacts, vehicles, lithographs, which differs from the order in TreasureSeries.
// All three have the same type, so the compiler would not notice a swap.
void VnFllowEntity::flagFinds(NeedUpdateKind artifacts, NeedUpdateKind vehicles, NeedUpdateKind lithographs)
{
    // An empty list lowers its flag rather than leaving it, and without a series all three go to
    // false.
    setNeedUpdate(artifacts, !finds().artifacts.empty());
    setNeedUpdate(vehicles, !finds().vehicles.empty());
    setNeedUpdate(lithographs, !finds().lithographs.empty());
    save();
}

void VnFllowEntity::eraseTreasureSeriesTop(TreasureKind kind)
{
    if (!treasureSeries)
        return;
    // Saves only when something was removed. Erasing the last entry leaves a series with empty
    // lists, not an absent one, and the flags are not recomputed.
    const auto eraseFirst = [this](auto& list) {
        if (list.empty())
            return;
        list.erase(list.begin());
        save();
    };
    switch (kind) {
    case TreasureKind::Artifact: eraseFirst(treasureSeries->artifacts); break;
    case TreasureKind::Lithograph: eraseFirst(treasureSeries->lithographs); break;
    case TreasureKind::Vehicle: eraseFirst(treasureSeries->vehicles); break;
    }
}

const Series& VnFllowEntity::finds() const
{
    // A shared empty series lets the function return a reference when there is none, so callers
    // can read the lists without a test.
    static const Series nothing;
    return treasureSeries ? *treasureSeries : nothing;
}

// The answer points into the held series, so it must not be kept across copyToTreasureSeries() or
// eraseTreasureSeriesTop().
const Unions* VnFllowEntity::getVehicleBySeriesMId(int id) const
{
    return findBy(finds().vehicles, &Unions::id, id);
}

bool VnFllowEntity::isNewGetVehicleMainParts() const
{
    return isFirstComplete(finds().vehicles);
}

bool VnFllowEntity::isNewGetLithographMainParts() const
{
    return isFirstComplete(finds().lithographs);
}

bool VnFllowEntity::isNewGetVehicleParts() const
{
    return hasFirstNewPart(finds().vehicles);
}

bool VnFllowEntity::isNewGetLithographParts() const
{
    return hasFirstNewPart(finds().lithographs);
}

} // namespace velorn

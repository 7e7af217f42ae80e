// Choosing the base of a composition or a class-up, and the materials of a composition.

#include "engine/gui/layout_reader.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/unit/unit_dialogs.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>

namespace velorn {
namespace {

using UnitList = VnBaseHeadquartersUnitListLayer;

// The panel's cells run from smallItemCell01 to smallItemCell05, so a recipe shows at most its
// first five conditions.
constexpr int kJewelCells = 5;
/// The last two digits of a jewel's item id are its number.
constexpr int kJewelNumbers = 100;

/// The numbered holder, without what it showed.
Widget* emptied(Widget* parent, std::string_view pattern, int number)
{
    // The result is null when the panel has no such holder, so a caller has to test it before
    // adding a child.
    Widget* holder = gui::find(parent, formatText(pattern, number));
    if (holder)
        holder->removeAllWidgets();
    return holder;
}

} // namespace

// Wires the buttons once, then restores the stored base before setLevelUpWidgetMode draws it. The
// same panel serves both steps of a composition, the choice of the base and the choice of the
// materials.
void UnitList::setupCompositionPanel()
{
    onRelease(panel_, "baseButton", [this] { baseButtonEvent(); });
    onRelease(panel_, "LvUpButton", [this] { levelUpButtonEvent(); });
    // Off until setLevelUpMaterialParam has found both experience to gain and enough coins. While
    // the base is still being chosen nothing turns it on.
    setLevelUpButtonEnabled(false);
    wireButtons(panel_, {"okButton", "clearButton"});
    addTo(panel_, "UnitIcon5Panel", gui::loadLayout("BaseLayout/unitIcon5Panel.qvs"));
    focusId_ = selections().selectBaseUnitId;
    setLevelUpWidgetMode();
}

void UnitList::setupClassUpPanel()
{
    onRelease(panel_, "baseButton", [this] { baseButtonEvent(); });
    focusId_ = selections().selectBaseUnitId;
    showBase();
}

// Shows the half of the panel that fits the current mode, so it has to run after mode_ has
// changed. The base is drawn in both modes, the materials and their price only in the second.
void UnitList::setLevelUpWidgetMode()
{
    const bool choosingMaterials = mode_ == Mode::CompositionMaterial;
    enableWidget(panel_, "levelUpBasePanel", !choosingMaterials);
    enableWidget(panel_, "levelUpMaterialPanel", choosingMaterials);
    showBase();
    if (choosingMaterials)
        setLevelUpMaterialParam();
}

// A tap on the unit in focus takes the choice back, and a tap on another moves the focus there.
// The new choice is only noted in the selections here; baseButtonEvent saves it.
void UnitList::chooseBase(const Unit& unit)
{
    // Taking a choice back needs no check, but a class-up accepts a new base only if its status is
    // Possible.
    const bool again = unit.unitId == focusId_;
    if (!again && mode_ == Mode::ClassUpBase && getClassUpStatus(unit.unitId) != ClassUpStatus::Possible)
        return;
    playSound(VnSeId::Decide);
    focusId_ = again ? VnID() : unit.unitId;
    selections().selectBaseUnitId = focusId_;
    showBase();
    refreshMarks();
}

void UnitList::showBase()
{
    const Unit base = focusUnit();
    const bool classingUp = mode_ == Mode::ClassUpBase;
    showFocus(false);
    // For a composition a unit at its maximum is no use as a base: level 40 of 40 keeps the button
    // off, 39 of 40 turns it on. A class-up does not look at the level here.
    setBaseButtonEnabled(!base.unitId.empty() && (classingUp || base.level < base.lvMax));
    if (classingUp)
        setClassUpBaseUnitParam(base);
}

void UnitList::baseButtonEvent()
{
    const Unit base = focusUnit();
    const bool classingUp = mode_ == Mode::ClassUpBase;
    // Repeats the rule by which showBase enables the button, and also turns the tap away while the
    // layer is busy.
    if (isBusy() || focusId_.empty() || (!classingUp && base.level >= base.lvMax))
        return;
    selections().selectBaseUnitId = focusId_;
    if (classingUp)
        selections().selectDetailUnitMasterId = 0;
    // Runs after the base has been stored and before the save, so that whatever it changes in the
    // selections is saved along with the new base.
    unit_rules::dropStaleChoices(selections(), units(), decks());
    selections().save();
    // A class-up goes on to another screen, while a composition stays in this layer and only
    // changes its mode.
    if (classingUp)
        openScreen(kVnBaseStatus::ClassUpWithBase);
    else
        setCompositionMode(Mode::CompositionMaterial, "GAME_WORD_MATERIAL_CHOICE");
}

// Toggles a unit among the materials. An accepted tap recalculates the whole panel, and a refused
// one returns without a sound.
void UnitList::chooseMaterial(const Unit& unit)
{
    // Positions count from one, so anything above zero means that the unit is already chosen.
    // Removal is tried first and therefore works even when all the slots are taken or the unit is
    // no longer spare.
    if (const int position = selections().getEquivalenceMaterialUnitIdIndex(unit.unitId); position > 0)
        selections().deleteMaterialUnitIndex(position);
    else if (unit_rules::isSpare(unit, decks()) &&
             selections().getMaterialUnitValue() < VnDigUnitEntity::kMaterialSlots)
        selections().setMaterialUnit(unit.unitId, unit.masterId);
    else
        return;
    playSound(VnSeId::Decide);
    setLevelUpMaterialParam();
    refreshMarks();
}

// Builds the icons, the experience and the price anew from the stored choice instead of adjusting
// the old figures, so it can be called after any change to the materials.
void UnitList::setLevelUpMaterialParam()
{
    const Unit base = focusUnit();
    int gained = 0;
    int number = 0;
    for (const VnID& id : selections().materialUnits) {
        // The number advances for each entry, found or not, so the third entry belongs to
        // unitPanel03 whatever came before it. The cell is emptied before the unit is looked up,
        // which leaves no old icon behind when there is none.
        Widget* holder = emptied(panel_, "unitPanel%02d", ++number);
        const Unit* material = units().getUnitWithId2(id);
        if (!material)
            continue;
        gained += unit_rules::materialExperience(*material, base);
        if (holder)
            holder->addChild(createIcon(*material, holder->localBounds()));
    }
    // The price depends on the base and on how many materials there are, not on which ones they
    // are.
    const bool affordable = showCoinsNeeded(unit_rules::compositionCost(base, selections().getMaterialUnitValue()));
    setNumber(panel_, "getExpValueLabel", gained);
    setNumber(panel_, "nextExpValueLabel", unit_rules::experienceToNextLevel(base));
    // Both conditions count: with no material the gain is 0 and the button stays off, however many
    // coins the player has.
    setLevelUpButtonEnabled(gained > 0 && affordable);
    resetOkButton();
}

void UnitList::levelUpButtonEvent()
{
    if (isBusy() || selections().getMaterialUnitValue() == 0)
        return;
    // The choice is handed to the unit entity first, because the count of rare units and the
    // dialog both work from that entity.
    units().materialUnitIds = selections().materialUnits;
    if (units().getRareUnitValueWithSynthUnit(kRareMaterial) == 0) {
        startSynthesis();
        return;
    }
    const auto addIcon = [this](Widget& holder, const Unit& unit) {
        holder.addChild(createIcon(unit, holder.localBounds()));
    };
    // With a rare material among them, the synthesis starts only from the callback given to this
    // dialog.
    askAboutRareMaterials(*this, units(), addIcon, message("GAME_MESS_0053"), [this] { startSynthesis(); });
}

// The request takes no arguments, so the base and the materials have to be in the unit entity
// before it is sent. levelUpButtonEvent has put the materials there, and the base follows here.
void UnitList::startSynthesis()
{
    enableSystemButoon(false);
    selections().save();
    units().baseUnitId = selections().selectBaseUnitId;
    units().save();
    requesting_ = true;
    baseModel()->requestUnitSynth();
}

UnitList::ClassUpStatus UnitList::getClassUpStatus(const VnID& id) const
{
    const VnClassUpEntity::ClassUp* recipe = entity<VnClassUpEntity>().getClassUpWithId2(id);
    if (!recipe)
        return ClassUpStatus::NoRecipe;
    // all_of is true for an empty list, so without the first test a recipe that names no
    // conditions would count as Possible. Here it comes out as Lacking.
    const bool satisfied =
        !recipe->conditions.empty() && std::ranges::all_of(recipe->conditions, &VnClassUpEntity::Conditions::satisfy);
    return satisfied ? ClassUpStatus::Possible : ClassUpStatus::Lacking;
}

void UnitList::setClassUpBaseUnitParam(const Unit& unit)
{
    const VnClassUpEntity::ClassUp recipe = entity<VnClassUpEntity>().getClassUpWithId(unit.unitId);
    for (int index = 0; index < kJewelCells; ++index) {
        Widget* holder = emptied(panel_, "materialIconPanel/smallItemCell%02d", index + 1);
        // Every cell is emptied before this test. With three conditions, cells 04 and 05 thus lose
        // the icons of the unit shown before and stay blank.
        if (!holder || index >= std::ssize(recipe.conditions))
            continue;
        const VnClassUpEntity::Conditions& jewel = recipe.conditions[static_cast<std::size_t>(index)];
        // An item id of 1203, for example, gives jewel number 3.
        holder->addChild(
            VnWidgetFactory::createJewelIconWithWidget(jewel.id % kJewelNumbers, jewel.required, true, holder));
    }
    showCoinsNeeded(recipe.coin);
}

// A class-up makes a unit dearer, and this is the screen that it comes back to.
void UnitList::warnOfCostOver()
{
    const int limit = VnGameManager::getInstance().getUserEntity().getMaxDeckCost();
    // Deck numbers start at one, so the loop includes kDeckCount itself.
    for (int number = 1; number <= VnDigDeckEntity::kDeckCount; ++number) {
        // A deck that costs exactly the limit is still allowed.
        if (unit_rules::total(decks().getDeck(number), &Unit::cost) <= limit)
            continue;
        getView()->openAttentionDialog(message("GAME_MESS_0054"), message("GAME_MESS_0055"),
                                       makeCommand([this] { openScreen(kVnBaseStatus::DeckEdit); }), nullptr,
                                       message("GAME_WORD_TO_UNIT_FORMATION"));
        // One dialog is enough for any number of decks over the limit, since its command leads to
        // the screen where decks are edited.
        return;
    }
}

} // namespace velorn

// What the panels of the modes share: a unit's picture and values, small icons, the price, and the question.

#include "engine/gui/layout_reader.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"
#include "game/tools/messages.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/unit_strip.h"

namespace velorn {
namespace {

using UnitList = VnBaseHeadquartersUnitListLayer;
using Unit = VnDigUnitEntity::Unit;

// The tags let showPicture find a picture that it made earlier. The second one also tells a long
// touch whether it hit the chosen unit or the focused one.
constexpr int kFocusPictureTag = 999990;
constexpr int kChosenPictureTag = 999991;
constexpr float kHoldSeconds = 1;
/// Above the dialog's buttons.
constexpr engine::Color kAffordableTint{255, 215, 0};
// Shown when the price exceeds the player's coins.
constexpr engine::Color kTooDearTint{255, 0, 0};

void setUnitName(Widget* panel, const Unit& unit)
{
    setText(gui::search(panel, "nameLabel"), {}, unit.name);
}

void setUnitLevel(Widget* panel, const Unit& unit)
{
    Widget* group = gui::search(panel, "LvLabel");
    // The test for a level above zero keeps a blank unit, with level 0 of 0, from showing as
    // "MAX". Level 50 of 50 does show it, and 49 of 50 shows the number.
    const bool atMaximum = unit.level > 0 && unit.level == unit.lvMax;
    setNumber(showWidget(group, "LvValueLabel", !atMaximum), {}, unit.level);
    // The two cells of this strip spell "MAX".
    setText(showWidget(group, "LvValueLabel_r", atMaximum), {}, ">?");
}

void setUnitHP(Widget* panel, const Unit& unit)
{
    setNumber(gui::search(panel, "HPLabel"), "HPValueLabel", unit.vital);
}

void setUnitAttack(Widget* panel, const Unit& unit)
{
    setNumber(gui::search(panel, "attackLabel"), "attackValueLabel", unit.attack);
}

// The defence shown is the unit's sld, the same field that the deck totals use.
void setUnitDeffense(Widget* panel, const Unit& unit)
{
    setNumber(gui::search(panel, "deffenseLabel"), "deffenseValueLabel", unit.sld);
}

void setUnitCost(Widget* panel, const Unit& unit)
{
    setNumber(gui::search(panel, "costLabel"), "costValueLabel", unit.cost);
}

void setUnitCritical(Widget* panel, const Unit& unit)
{
    // These two cells are a star and a multiplication sign.
    setText(gui::search(panel, "criticalLabel"), "criticalValueLabel", formatText("<=%d", critStars(unit.crit)));
}

/// A panel has only those of the values that it has room for.
void setUnitStatus(Widget* panel, const Unit& unit)
{
    setUnitName(panel, unit);
    setUnitLevel(panel, unit);
    setUnitHP(panel, unit);
    setUnitAttack(panel, unit);
    setUnitDeffense(panel, unit);
    setUnitCost(panel, unit);
    setUnitCritical(panel, unit);
}

} // namespace

// Redraws the values and the picture of the unit in focus, so the caller has to set focusId_
// beforehand. An empty focus writes the values of a blank unit and switches the picture off.
void UnitList::showFocus(bool withBaseMark)
{
    const Unit unit = focusUnit();
    const bool choosingMaterials = mode_ == Mode::CompositionMaterial;
    // The material step has a status panel of its own inside levelUpMaterialPanel; the other modes
    // use the one found directly by name.
    Widget* values = gui::find(panel_, choosingMaterials ? "levelUpMaterialPanel/statusPanel" : "statusPanel");
    setUnitStatus(values, unit);
    setBaseUnitWidget(unit, withBaseMark);
}

// The mark is a part of the picture, so the picture has to be made or found before the mark can be
// switched.
void UnitList::setBaseUnitWidget(const Unit& unit, bool withBaseMark)
{
    showWidget(showPicture("baseUnitImagePanel", kFocusPictureTag, unit), "baseUnitPanel", withBaseMark);
}

void UnitList::setSelectUnitWidget(const Unit& unit)
{
    showWidget(showPicture("selectUnitImagePanel", kChosenPictureTag, unit), "selectLabel");
}

// Creates the picture at the first call for a holder and finds it by its tag afterwards. Its touch
// handlers are therefore attached once, however often the unit changes. The result is null if the
// panel has no such holder.
Widget* UnitList::showPicture(std::string_view holderName, int tag, const Unit& unit)
{
    Widget* holder = gui::find(panel_, holderName);
    if (!holder)
        return nullptr;
    Widget* picture = holder->widgetByTag(tag);
    if (!picture) {
        picture = gui::loadLayout("BaseLayout/unitListImagePanel.qvs");
        holder->addChild(picture, 0, tag);
        // The mode is read when the tap comes, not when the picture is made, because the same
        // picture stays in place when a composition moves from its base to its materials. In the
        // other modes a tap does nothing.
        const auto onTap = [this] {
            if (mode_ == Mode::CompositionMaterial)
                backButtonEvent(nullptr, gui::Event::Ended);
        };
        onTapOrHold(picture, {}, kHoldSeconds, HoldReach::Unbounded, onTap,
                    [this, tag] { bodyLongTouchEvent(tag == kChosenPictureTag); });
    }
    // For an empty unit the picture is switched off but kept for the next one. Its old values stay
    // in it until then, since they are written only for a unit with an id.
    enableWidget(picture, {}, !unit.unitId.empty());
    if (!unit.unitId.empty())
        setUnitParam(picture, unit);
    return picture;
}

// Split from showPicture so that the strip and the skills can be written into any picture of this
// layout.
void UnitList::setUnitParam(Widget* picture, const Unit& unit)
{
    showUnitStrip(picture, unit);
    showUnitSkills(picture, unit, entity<VnDigSkillEntity>(), balloon_);
}

// Works on a clone, so the template stays as it was and can serve any number of icons. The caller
// has to add the icon to a widget.
Widget* UnitList::createIcon(const Unit& unit, engine::Rect box) const
{
    Widget* icon = fitted(cellTemplate_->clone(), box);
    VnWidgetFactory::setUnitIconAllStatus(icon, unit);
    return icon;
}

// A price equal to the player's coins is affordable: 1000 of 1000 passes, 1001 does not. The
// composition uses the result to decide on its button, while the class-up panel only wants the
// label.
bool UnitList::showCoinsNeeded(int coins)
{
    const bool affordable = coins <= VnGameManager::getInstance().getUserEntity().getCoin();
    setTint(setNumber(panel_, "needCoinValueLabel", coins), {}, affordable ? kAffordableTint : kTooDearTint);
    return affordable;
}

// Both buttons follow one count, that of the units for sale or of the materials, so nothing can be
// confirmed or cleared while none are chosen. Other modes leave the buttons alone.
void UnitList::resetOkButton()
{
    if (mode_ != Mode::Sale && mode_ != Mode::CompositionMaterial)
        return;
    const int chosen = mode_ == Mode::Sale ? selections().getSellUnitValue() : selections().getMaterialUnitValue();
    setButtonEnabled(gui::find(panel_, "okButton"), chosen > 0);
    setButtonEnabled(gui::find(panel_, "clearButton"), chosen > 0);
}

void UnitList::setButtonEnabled(Widget* button, bool enabled)
{
    setPressable(button, {}, enabled);
}

void UnitList::setBaseButtonEnabled(bool enabled)
{
    setButtonEnabled(gui::find(panel_, "baseButton"), enabled);
}

void UnitList::setLevelUpButtonEnabled(bool enabled)
{
    setButtonEnabled(gui::find(panel_, "LvUpButton"), enabled);
}

} // namespace velorn

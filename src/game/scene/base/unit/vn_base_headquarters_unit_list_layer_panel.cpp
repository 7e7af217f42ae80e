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

constexpr int kFocusPictureTag = 999990;
constexpr int kChosenPictureTag = 999991;
constexpr float kHoldSeconds = 1;
/// Above the dialog's buttons.
constexpr engine::Color kAffordableTint{255, 215, 0};
constexpr engine::Color kTooDearTint{255, 0, 0};

void setUnitLevel(Widget* group, const Unit& unit)
{
    const bool atMaximum = unit.level > 0 && unit.level == unit.lvMax;
    setNumber(showWidget(group, "LvValueLabel", !atMaximum), {}, unit.level);
    // The two cells of this strip spell "MAX".
    setText(showWidget(group, "LvValueLabel_r", atMaximum), {}, ">?");
}

/// A panel has only those of the values that it has room for.
void setUnitStatus(Widget* panel, const Unit& unit)
{
    const auto part = [panel](std::string_view name) { return gui::search(panel, name); };
    setText(part("nameLabel"), {}, unit.name);
    setUnitLevel(part("LvLabel"), unit);
    setNumber(part("HPLabel"), "HPValueLabel", unit.vital);
    setNumber(part("attackLabel"), "attackValueLabel", unit.attack);
    setNumber(part("deffenseLabel"), "deffenseValueLabel", unit.sld);
    setNumber(part("costLabel"), "costValueLabel", unit.cost);
    // These two cells are a star and a multiplication sign.
    setText(part("criticalLabel"), "criticalValueLabel", formatText("<=%d", critStars(unit.crit)));
}

} // namespace

void UnitList::showFocus(bool withBaseMark)
{
    const Unit unit = focusUnit();
    const bool choosingMaterials = mode_ == Mode::CompositionMaterial;
    Widget* values = gui::find(panel_, choosingMaterials ? "levelUpMaterialPanel/statusPanel" : "statusPanel");
    setUnitStatus(values, unit);
    setBaseUnitWidget(unit, withBaseMark);
}

void UnitList::setBaseUnitWidget(const Unit& unit, bool withBaseMark)
{
    showWidget(showPicture("baseUnitImagePanel", kFocusPictureTag, unit), "baseUnitPanel", withBaseMark);
}

void UnitList::setSelectUnitWidget(const Unit& unit)
{
    showWidget(showPicture("selectUnitImagePanel", kChosenPictureTag, unit), "selectLabel");
}

Widget* UnitList::showPicture(std::string_view holderName, int tag, const Unit& unit)
{
    Widget* holder = gui::find(panel_, holderName);
    if (!holder)
        return nullptr;
    Widget* picture = holder->widgetByTag(tag);
    if (!picture) {
        picture = gui::loadLayout("BaseLayout/unitListImagePanel.qvs");
        holder->addChild(picture, 0, tag);
        const auto onTap = [this] {
            if (mode_ == Mode::CompositionMaterial)
                backButtonEvent(nullptr, gui::Event::Ended);
        };
        onTapOrHold(picture, {}, kHoldSeconds, HoldReach::Unbounded, onTap,
                    [this, tag] { bodyLongTouchEvent(tag == kChosenPictureTag); });
    }
    enableWidget(picture, {}, !unit.unitId.empty());
    if (!unit.unitId.empty()) {
        showUnitStrip(picture, unit);
        showUnitSkills(picture, unit, entity<VnDigSkillEntity>(), balloon_);
    }
    return picture;
}

Widget* UnitList::createIcon(const Unit& unit, engine::Rect box) const
{
    Widget* icon = fitted(cellTemplate_->clone(), box);
    VnWidgetFactory::setUnitIconAllStatus(icon, unit);
    return icon;
}

bool UnitList::showCoinsNeeded(int coins)
{
    const bool affordable = coins <= VnGameManager::getInstance().getUserEntity().getCoin();
    setTint(setNumber(panel_, "needCoinValueLabel", coins), {}, affordable ? kAffordableTint : kTooDearTint);
    return affordable;
}

void UnitList::resetOkButton()
{
    if (mode_ != Mode::Sale && mode_ != Mode::CompositionMaterial)
        return;
    const int chosen = mode_ == Mode::Sale ? selections().getSellUnitValue() : selections().getMaterialUnitValue();
    setPressable(panel_, "okButton", chosen > 0);
    setPressable(panel_, "clearButton", chosen > 0);
}

} // namespace velorn

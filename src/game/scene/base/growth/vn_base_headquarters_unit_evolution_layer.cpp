/*
 * Sets the chosen unit beside the unit it would become, with the jewels and coins this takes, and
 * starts the class-up. The chosen unit is looked up by the saved selection whenever it is needed,
 * and the recipe belonging to it supplies the next unit, the costs and the state of the start
 * button. Pressing start either sends the request or explains what is lacking. The answer comes
 * back through the observer, which opens the presentation. Tapping a unit's picture leads to its
 * card instead.
 */
#include "game/scene/base/growth/vn_base_headquarters_unit_evolution_layer.h"

#include "engine/gui/button.h"
#include "engine/gui/image_view.h"
#include "engine/gui/layout_reader.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::size_t kJewelPlaces = 5;
constexpr int kMostCriticalStars = 10;
// The critical value is counted in tenths and capped: 0.75 gives 7 stars, and 1.2 still gives 10.
constexpr float kBlinkSeconds = 0.5f;
constexpr engine::Color kBlinkColor{255, 0, 0};
constexpr float kBalloonDrop = 0.6f;

// Cells of the number strip.
constexpr std::string_view kMaxCells = ">?";
constexpr std::string_view kStarCells = "<=";

// The next unit does not exist yet, so it is put together from its master data, at level 1 with
// the lowest values.
VnDigUnitEntity::Unit freshUnit(int masterId)
{
    VnDigUnitEntity::Unit unit = VnDigUnitEntity::getUnitMasterFromId(masterId);
    unit.level = 1;
    unit.vital = unit.vitMin;
    unit.attack = unit.atkMin;
    unit.sld = unit.sldMin;
    return unit;
}

} // namespace

// The unit, selection and skill data are loaded before any panel is filled. If the layout fails,
// the screen stays empty apart from that loading.
void VnBaseHeadquartersUnitEvolutionLayer::onEnter()
{
    entity<VnDigUnitEntity>().load();
    selections().load();
    entity<VnDigSkillEntity>().load();
    VnUILayer* root = addHeader(kPlainHeader, message("GAME_WORD_CLASS_UP"), "BaseLayout/unitClassUpBasePanel2.qvs");
    if (!root)
        return;
    deployAdjustContentPanel(root->find("unitPanel"), Place::Bottom);
    deployAdjustContentPanel(root->find("classUp_before_unit"), Place::Top);
    deployAdjustContentPanel(root->find("classUp_materials"), Place::Centre);

    const Unit base = baseUnit();
    showUnit(root->find("classUp_before_unit"), base);
    showUnit(root->find("classUp_after_unit"),
             freshUnit(entity<VnClassUpEntity>().getClassUpWithId(base.unitId).nextId));
    showRecipe(*root);
    showTicker("SHORTCUT_MSG_UNIT_CLASSUP_CONFIRM");
}

VnBaseHeadquartersUnitEvolutionLayer::Unit VnBaseHeadquartersUnitEvolutionLayer::baseUnit() const
{
    return entity<VnDigUnitEntity>().getUnitWithId(selections().selectBaseUnitId);
}

// Fills either panel, as both have the same inner names. A missing panel is passed over.
void VnBaseHeadquartersUnitEvolutionLayer::showUnit(Widget* panel, const Unit& unit)
{
    if (!panel)
        return;
    Widget* values = panel->find("statusPanel_0");
    // Needs an own id and a level above 0, so an empty entry with level 0 and lvMax 0 does not
    // pass for a unit at its maximum.
    const bool atMaximum = unit.unitId != VnID() && unit.level > 0 && unit.level == unit.lvMax;
    setText(values, "nameLabel", unit.name);
    // The number and the maximum sign are both filled, but just one of them is visible.
    showWidget(setNumber(values, "LvLabel/LvValueLabel", unit.level), {}, !atMaximum);
    showWidget(setText(values, "LvLabel/LvValueLabel_r", kMaxCells), {}, atMaximum);
    setNumber(values, "HPLabel/HPValueLabel", unit.vital);
    setNumber(values, "attackLabel/attackValueLabel", unit.attack);
    setNumber(values, "deffenseLabel/deffenseValueLabel", unit.sld);
    setNumber(values, "costLabel/costValueLabel", unit.cost);
    const int stars = std::min(static_cast<int>(unit.crit * 10), kMostCriticalStars);
    setText(values, "criticalLabel/criticalValueLabel", std::string(kStarCells) + std::to_string(stars));
    if (Widget* cell = panel->find("unitIconBaseCell")) {
        // Either unit's picture opens its card, by its master id as the card of a unit to come.
        Widget* icon = VnWidgetFactory::createUnitIconWithWidget(unit.masterId, cell);
        // The tag carries the master id to multiButtonEvent().
        icon->setTag(unit.masterId);
        onTouch(icon, {}, [this](Widget* sender, gui::Event event) { multiButtonEvent(sender, event); });
        cell->addChild(icon);
    }
    addSkills(*panel, unit);
}

// Gives the panel one balloon, shared by its skill icons. Skill n uses the holder skillImage0n,
// and ids of 0 or less leave their holder empty and without a touch handler.
void VnBaseHeadquartersUnitEvolutionLayer::addSkills(Widget& panel, const Unit& unit)
{
    Widget* balloon = gui::loadLayout("BaseLayout/skillBaloon.qvs");
    if (!balloon)
        return;
    const engine::Point corner = panel.toWorld({panel.size().width, panel.size().height});
    // The balloon is centred between the left edge and the corner: with the corner at x 600 and a
    // width of 400 it stands at 100. For the height, a corner at 800, a layer at 0 and a panel 200
    // high give 400 - 120 = 280.
    balloon->setPosition(
        {(corner.x - balloon->size().width) / 2, corner.y / 2 - position().y - kBalloonDrop * panel.size().height});
    balloon->setEnabled(false);
    addChild(balloon, 1);

    const auto& skills = entity<VnDigSkillEntity>();
    for (std::size_t i = 0; i < unit.skillIds.size(); ++i) {
        Widget* holder = panel.find(formatText("skillImage%02d", i + 1));
        if (!holder || unit.skillIds[i] <= 0)
            continue;
        holder->addChild(VnWidgetFactory::createSkillIconImageWithWidget(skills, unit.skillIds[i], holder));
        // The skill id is copied into the handler because `unit` refers to a local of onEnter(),
        // which is gone by the time of a touch.
        onTouch(holder, {}, [balloon, &skills, skillId = unit.skillIds[i]](Widget*, gui::Event event) {
            followSkillTouch(balloon, event, skills, skillId);
        });
    }
}

// Shows up to five jewels and the coins, then settles the start button. It blinks if the class-up
// can be carried out. It cannot be pressed if there are no conditions or one is not satisfied. In
// between, with the jewels complete but `classup` false, it stays pressable so that
// startButtonEvent() can name the reason.
void VnBaseHeadquartersUnitEvolutionLayer::showRecipe(engine::Node& root)
{
    const auto recipe = entity<VnClassUpEntity>().getClassUpWithId(selections().selectBaseUnitId);
    Widget* materials = gui::find(&root, "classUpMaterialUnit");
    for (std::size_t i = 0; i < recipe.conditions.size() && i < kJewelPlaces; ++i) {
        const VnClassUpEntity::Conditions& jewel = recipe.conditions[i];
        // The icon takes the jewel's number, not the item id: 70012 becomes 12.
        if (Widget* place = gui::find(materials, formatText("unitPanel%02d", i + 1)))
            place->addChild(VnWidgetFactory::createJewelIconWithWidget(jewel.id % 100, jewel.required, true, place));
    }
    setNumber(materials, "needCoinValueLabel", recipe.coin);

    auto* button = gui::find<gui::Button>(&root, "startButton");
    onRelease(button, {}, [this] { startButtonEvent(); });
    if (button && recipe.classup) {
        schedule("blink", kBlinkSeconds, [button](float) {
            // Swaps the colour every half second, so red and white together take one second.
            button->setTitleColor(button->titleColor() == kBlinkColor ? engine::kWhite : kBlinkColor);
        });
    } else if (recipe.conditions.empty() ||
               !std::ranges::all_of(recipe.conditions, &VnClassUpEntity::Conditions::satisfy)) {
        setPressable(button, {}, false);
    }
}

// Looks up unit and recipe anew at the press. The level is checked before the coins, so a player
// lacking both is told about the level first.
void VnBaseHeadquartersUnitEvolutionLayer::startButtonEvent()
{
    if (isDifferentLayer())
        return;
    const Unit base = baseUnit();
    auto& classUps = entity<VnClassUpEntity>();
    const auto recipe = classUps.getClassUpWithId(base.unitId);
    if (recipe.classup) {
        // The system buttons stay off while the request is under way; updateObserver() turns them
        // on again.
        enableSystemButoon(false);
        // The unit's id is stored before the request is made, so that it is in place when the
        // class-up is carried out.
        classUps.unitId = base.unitId;
        classUps.save();
        baseModel()->requestClassUpExec();
    } else if (base.level != base.lvMax) {
        getView()->openAttentionDialog(message("GAME_MESS_0048"), makeCommand());
    } else if (recipe.coin > entity<VnUserEntity>().getCoin()) {
        getView()->openAttentionDialog(message("GAME_MESS_0049"), makeCommand());
    }
}

// Reacts to the class-up's answer alone; other notifications pass without effect.
void VnBaseHeadquartersUnitEvolutionLayer::updateObserver(engine::Object* subject)
{
    if (answeredApi(subject) == VnAPI::ClassUpExec) {
        enableSystemButoon(true);
        openScreen(kVnBaseStatus::ClassUpEffect);
    }
}

void VnBaseHeadquartersUnitEvolutionLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::ClassUpBaseList);
}

// Stores which card to open. A tag other than 0 is a master id and wins over an own id: tag 1234
// saves an empty unit id and the master id 1234. Only with tag 0 is the id attached to the sender
// used, and if none is attached the id stays empty.
void VnBaseHeadquartersUnitEvolutionLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    const auto* ownId = dynamic_cast<const engine::Boxed<VnID>*>(sender->userObject());
    selections().selectDetailUnitId = sender->tag() == 0 && ownId ? ownId->value : VnID();
    selections().selectDetailUnitMasterId = sender->tag();
    // Saved before the screen changes, so the card finds the new selection.
    selections().save();
    openScreen(kVnBaseStatus::DetailOfClassUpMaterial);
}

} // namespace velorn

/*
 * Previews a composition and sends it off: the selected materials are turned into experience and
 * coins, which are shown beside the base unit's present values. Entering the screen fills the
 * totals before the preview reads them. The start button hands the choice to VnDigUnitEntity, by
 * way of a question when rare materials are among it, and saves it before the request goes out.
 * The screen moves on to the effect only when the UnitSynth answer arrives.
 */
#include "game/scene/base/growth/vn_base_headquarters_unit_level_up_layer.h"

#include "engine/gui/image_view.h"
#include "engine/gui/layout_reader.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/growth/level_span.h"
#include "game/scene/base/unit/unit_dialogs.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr float kSameJobFactor = 1.5f;
constexpr int kCoinsPerLevel = 100;
constexpr int kSlotTagBase = 10000;
constexpr engine::Color kUnavailable{166, 166, 166};

void addIcon(Widget* holder, int masterId)
{
    if (holder)
        holder->addChild(VnWidgetFactory::createUnitIconWithWidget(masterId, holder));
}

} // namespace

void VnBaseHeadquartersUnitLevelUpLayer::onEnter()
{
    entity<VnDigUnitEntity>().load();
    selections().load();
    base_ = entity<VnDigUnitEntity>().getUnitWithId(selections().selectBaseUnitId);
    base_.setupAbility();

    VnUILayer* root = addHeader(kPlainHeader, message("GAME_WORD_UNIT_COMPOSITION"), "BaseLayout/unitLevelUpMenu2.qvs");
    if (!root)
        return;
    deployAdjustContentPanel(root->find("mainPanel"), Place::Centre);
    addTo(root, "materialUnitPanel", gui::loadLayout("BaseLayout/dungeonUnit3.qvs"));
    // The materials come first because showMaterials adds up the totals that showBaseUnit prints.
    // At the top level it is skipped, so both totals stay 0 and the start button is not wired.
    if (base_.level < base_.lvMax)
        showMaterials(*root);
    else
        hideWidget(root, "materialUnitPanel");

    showBaseUnit(addTo(root, "baseUnitWindow", gui::loadLayout("BaseLayout/unitStatusPanel2.qvs")));
    setTouchable(hideWidget(root, "levelUpStatusWindow"), {}, false);
}

// Adds to experienceGained_ and coinCost_ without clearing them, so it may run only once for a
// layer instance.
void VnBaseHeadquartersUnitLevelUpLayer::showMaterials(engine::Node& root)
{
    int slotNumber = 0;
    for (const VnID& id : selections().materialUnits) {
        // The count is raised before use: the first slot is unitPanel01 and gets tag 10001.
        const std::string name = formatText("deckPanel/unitPanel%02d", ++slotNumber);
        wireButtons(&root, {name});
        Widget* slot = gui::find(&root, name);
        if (slot)
            slot->setTag(kSlotTagBase + slotNumber);

        const VnDigUnitEntity::Unit* material = entity<VnDigUnitEntity>().getUnitWithId2(id);
        // An id without a unit adds nothing to the totals, but its slot is already wired and
        // tagged.
        if (!material)
            continue;
        const float factor = material->attr == base_.attr ? kSameJobFactor : 1;
        // A level 5 material with baseExp 15 gives 75, or 112 when its attr matches the base
        // unit's: 112.5 loses its fraction, separately for each material.
        experienceGained_ += static_cast<int>(static_cast<float>(material->level * material->baseExp) * factor);
        // The price follows the base unit's level, not the material's: at level 12, three
        // materials cost 3600.
        coinCost_ += base_.level * kCoinsPerLevel;
        addIcon(slot, material->masterId);
    }

    wireButtons(&root, {"startButton"});
    if (selections().getMaterialUnitValue() == 0)
        setTint(setTouchable(&root, "startButton", false), {}, kUnavailable);
}

void VnBaseHeadquartersUnitLevelUpLayer::showBaseUnit(Widget* window) const
{
    Widget* info = gui::find(window, "unitStatusPanel/baseInfoPanel");
    addIcon(gui::find(info, "unitPanel"), base_.masterId);
    setNumber(info, "lvValueLabel", base_.level);
    setNumber(info, "hpValueLabel", base_.vital);
    setNumber(info, "attackValueLabel", base_.attack);
    setNumber(info, "deffenseValueLabel", base_.sld);
    setNumber(info, "costValueLabel", base_.cost);

    // Both bars and the remainder are measured on the span of the present level, even when the
    // gain would carry the unit beyond it.
    const LevelSpan span = LevelSpan::of(base_, base_.level);
    Widget* preview = gui::find(window, "unitStatusPanel/baseLevelUpPanel");
    setNumber(preview, "moneyValueLabel", coinCost_);
    setNumber(preview, "expValueLabel", experienceGained_);
    setNumber(preview, "nowExpValueLabel", base_.exp);
    setNumber(preview, "remaindValueLabel", span.missing(base_.exp + experienceGained_));
    if (Widget* bar = gui::find(preview, "levelUpNowExpBar"))
        bar->setScaleX(span.fraction(base_.exp));
    if (Widget* bar = gui::find(preview, "levelUpAddExpBar"))
        bar->setScaleX(span.fraction(base_.exp + experienceGained_));
}

void VnBaseHeadquartersUnitLevelUpLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    if (sender->name() == "startButton")
        startComposition();
    else if (sender->name().starts_with("unitPanel0"))
        openScreen(kVnBaseStatus::CompositionMaterialList);
}

void VnBaseHeadquartersUnitLevelUpLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::CompositionMaterialList);
}

void VnBaseHeadquartersUnitLevelUpLayer::startComposition()
{
    auto& units = entity<VnDigUnitEntity>();
    // Must be set before the branch: cbUnitSynthButton_OK adds only the base unit's id, whichever
    // way it is reached.
    units.materialUnitIds = selections().materialUnits;
    if (units.getRareUnitValueWithSynthUnit(kRareMaterial) > 0)
        confirmRareMaterials();
    else
        cbUnitSynthButton_OK();
}

void VnBaseHeadquartersUnitLevelUpLayer::confirmRareMaterials()
{
    const auto addMaterial = [](Widget& holder, const auto& unit) { addIcon(&holder, unit.masterId); };
    askAboutRareMaterials(*this, entity<VnDigUnitEntity>(), addMaterial,
                          message("GAME_MESS_0050", static_cast<int>(kRareMaterial)),
                          [this] { cbUnitSynthButton_OK(); });
}

void VnBaseHeadquartersUnitLevelUpLayer::cbUnitSynthButton_OK()
{
    auto& units = entity<VnDigUnitEntity>();
    units.baseUnitId = selections().selectBaseUnitId;
    units.save();
    baseModel()->requestUnitSynth();
}

void VnBaseHeadquartersUnitLevelUpLayer::updateObserver(engine::Object* subject)
{
    // Answers to other requests leave the screen as it is.
    if (answeredApi(subject) == VnAPI::UnitSynth)
        openScreen(kVnBaseStatus::CompositionEffect);
}

} // namespace velorn

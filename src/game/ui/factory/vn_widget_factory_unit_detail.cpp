/*
 * Builds the detailed views of a unit: its values, experience, skills and layered card.
 * createUnitDetailWidget loads the layout and hands it to setUnitDetailValues, which can also
 * refill a layout that is already showing. For each skill that one calls createSkillWidget, which
 * picks a panel and puts the fitted icon in it. The card is made by createUnitDetailStatusWidget
 * from a background, an aura and the unit's picture, and the entry view uses the same card.
 */
#include "engine/gui/layout_reader.h"
#include "engine/gui/panel.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

/// The skills below this id work by themselves.
constexpr int kFirstActiveSkillId = 10000;
constexpr int kMillisecondsPerSecond = 1000;
/// The cool time shows hundredths of a second.
constexpr int kMillisecondsPerHundredth = 10;

// The row has kMostCritStars stars whatever the value: the filled ones come first and hollow ones
// make up the rest.
std::string critText(double crit)
{
    std::string text;
    for (int star = 0; star < kMostCritStars; ++star)
        text += star < critStars(crit) ? "★" : "☆";
    return text;
}

// Shows the experience still needed for the next level and how far the bar is filled. With levels
// at 1000 and 1500 and a unit at 1200, the span is 500 and the gain 200, so the label shows 300
// and the bar 40 percent.
void showExperience(Widget* panel, const VnWidgetFactory::Unit& unit)
{
    const auto& masters = VnEntityManager::master<VnDigUnitMasterEntity>();
    const auto* current = masters.getUnitLevelMaster(unit.lvGrowType, unit.level);
    // At the highest level this asks for the same level again, so the span becomes 0; that case
    // shows a full bar and nothing left to gain.
    const auto* next = masters.getUnitLevelMaster(unit.lvGrowType, unit.level + (unit.level == unit.lvMax ? 0 : 1));
    // Without both level masters there is nothing to measure against, and the label and bar stay
    // as they are.
    if (!current || !next)
        return;
    const long long span = next->exp - current->exp;
    // Experience below the start of the level counts as no gain, so the bar does not go under 0.
    const long long gained = span == 0 ? 0 : std::max(0, unit.exp - current->exp);
    // The test for 0 also guards the division. Whole numbers are divided, so a third of the way
    // gives 33.
    const long long percent = span == 0 ? 100 : 100 * gained / span;
    setNumber(panel, "nextLevelLabel/nextLevelValueLabel", span - gained);
    setPercent(panel, "expBar", static_cast<float>(percent));
}

} // namespace

// The file number is the skill master's image, not the skill's id, padded to four digits: image 12
// gives skill_icon_0012.qvp.
gui::ImageView* VnWidgetFactory::createSkillIconImage(const VnDigSkillEntity& skills, int skillId)
{
    return engine::make<ImageView>(
        formatText("skill_icon/skill_icon_%04d.qvp", skills.getSkillMasterFromId(skillId).image));
}

gui::ImageView* VnWidgetFactory::createSkillIconImageWithWidget(const VnDigSkillEntity& skills, int skillId,
                                                                const Widget* widget)
{
    return fitted(createSkillIconImage(skills, skillId), widget);
}

// Skill 9999 still gets the auto label, and 10000 is the first to get the active one.
void VnWidgetFactory::setSkillLabelImage(Widget* image, int skillId)
{
    setPicture(image, {},
               skillId < kFirstActiveSkillId ? "BaseLayout/texture/deck_skill_auto.qvp"
                                             : "BaseLayout/texture/deck_skill_active.qvp");
}

// The caller picks the layout through passive; it is not derived from the skill's id. An id of 0
// means an empty slot, which still gets a panel, with the word for none as both name and text.
Widget* VnWidgetFactory::createSkillWidget(const VnDigSkillEntity& skills, int skillId, bool passive)
{
    Widget* panel = gui::loadLayout(passive ? "BaseLayout/skillPanel_Passive.qvs" : "BaseLayout/skillPanel_Active.qvs");
    // The passive panel has no cost and no cool time.
    const auto optional = [panel](std::string_view name) { return gui::search(panel, name); };

    if (skillId == 0) {
        setText(panel, "skillNameLabel", message("GAME_WORD_NONE"));
        setText(panel, "skillInfoLabel", message("GAME_WORD_NONE"));
        // An empty slot has no cost or cool time to show, so both the captions and their values
        // are hidden.
        for (const auto* name :
             {"skillCostLabel", "skillCostValueLabel", "skillCoolTimeValueLabel", "skillCoolTimeLabel"})
            hideWidget(optional(name), {});
        return panel;
    }

    const VnDigSkillEntity::Skill skill = skills.getSkillMasterFromId(skillId);
    setText(panel, "skillNameLabel", skill.name);
    setText(panel, "skillInfoLabel", skill.info);
    if (Widget* holder = gui::find(panel, "skillIconPanel"))
        holder->addChild(createSkillIconImageWithWidget(skills, skillId, holder));
    if (skillId >= kFirstActiveSkillId) {
        // For an active skill the second effect entry carries the cost as its value and the cool
        // time, in milliseconds, as its target.
        const int milliseconds = skill.effects[1].target;
        setNumber(optional("skillCostValueLabel"), {}, skill.effects[1].value);
        // The rest is cut, not rounded: 12345 gives 12.34. The two-digit padding matters for small
        // fractions, as 5050 has to read 5.05 and not 5.5.
        setText(optional("skillCoolTimeValueLabel"), {},
                formatText("%d.%02d", milliseconds / kMillisecondsPerSecond,
                           milliseconds % kMillisecondsPerSecond / kMillisecondsPerHundredth));
    }
    return panel;
}

Widget* VnWidgetFactory::createUnitDetailWidget(const Unit& unit, bool masterValues)
{
    Widget* root = gui::loadLayout("BaseLayout/unitDetailWidget.qvs");
    // Without the status panel there is nowhere to put the values, so the caller gets null and has
    // to check for it.
    if (!gui::find(root, "statusPanel"))
        return nullptr;
    setUnitDetailValues(root, unit, masterValues);
    return root;
}

// masterValues chooses vitMin, atkMin and sldMin over the unit's own vital, attack and sld. Level,
// cost, stars and experience come from the unit either way.
void VnWidgetFactory::setUnitDetailValues(engine::Node* root, const Unit& unit, bool masterValues)
{
    Widget* panel = gui::find(root, "statusPanel");
    if (!panel)
        return;

    setText(panel, "typeLabel/typevalueLabel", VnDigUnitMasterEntity::getAttrString(unit.attr));
    setText(panel, "levelLabel/levelValueLabel", formatText("%d/%d", unit.level, unit.lvMax));
    setNumber(panel, "hpLabel/hpValueLabel", masterValues ? unit.vitMin : unit.vital);
    setNumber(panel, "attackLabel/attackValueLabel", masterValues ? unit.atkMin : unit.attack);
    setNumber(panel, "defenseLabel/defenseValueLabel", masterValues ? unit.sldMin : unit.sld);
    setNumber(panel, "costLabel/costValueLabel", unit.cost);
    setText(panel, "critLabel/critValueLabel", critText(unit.crit));
    showExperience(panel, unit);

    const auto skills = loadedEntity<VnDigSkillEntity>();
    for (std::size_t i = 0; i < unit.skillIds.size(); ++i) {
        // The panels count from 1, so the first skill goes into skill01Panel. A slot that the
        // layout lacks is passed over.
        if (Widget* holder = gui::find(root, formatText("skill%02dPanel", static_cast<int>(i) + 1))) {
            holder->removeAllChildren();
            // The second slot, index 1, is the one drawn with the passive layout.
            holder->addChild(createSkillWidget(skills, unit.skillIds[i], i == 1));
        }
    }
}

// Only one of the two ids is used: masterId when fromMaster is set, otherwise unitId. The same
// flag selects the master's values for the display.
Widget* VnWidgetFactory::createUnitDetailWidget(const VnDigUnitEntity& units, int masterId, bool fromMaster,
                                                const VnID& unitId)
{
    return createUnitDetailWidget(
        fromMaster ? VnDigUnitEntity::getUnitMasterFromId(masterId) : units.getUnitWithId(unitId), fromMaster);
}

// The widget is only measured; putting the card into it is left to the caller. The background,
// aura and unit are added in that order so that each lies over the one before. extraWidth widens
// the unit's picture, not the card.
gui::Panel* VnWidgetFactory::createUnitDetailStatusWidget(const Widget* widget, const UnitMaster& master, float x,
                                                          float extraWidth)
{
    if (!widget)
        return nullptr;
    auto* card = engine::make<gui::Panel>();
    card->setSize(widget->size());
    // Cuts off what reaches past the card, such as the enlarged aura or a widened picture.
    card->setClipping(true);
    card->setX(x);
    card->addChild(createUnitCardBGImageWithWidget(master, card));
    // Lower rarities have no aura, and the card then goes without one.
    if (VnArmature* aura = createDigUnitCardAura(master)) {
        aura->setScale(1.1f);
        aura->setPosition({card->size().width * 0.5f, card->size().height * 0.6f});
        card->addChild(aura);
    }
    card->addChild(createUnitCardImageWithWidget(master.masterId, card, extraWidth));
    return card;
}

Widget* VnWidgetFactory::createUnitDetailEntryWidget(const UnitMaster& master)
{
    Widget* root = gui::loadLayout("BaseLayout/unitDetailEntrySwipe.qvs");
    VnSnapTool::snap(root, VnSnapTool::PLACE::Top);

    if (auto* holder = gui::find<gui::Panel>(root, "unitDetailUnitIllust_1")) {
        holder->addChild(createUnitDetailStatusWidget(holder, master, 0, 0));
        holder->setBackgroundColor(engine::kClear);
    }
    Widget* entry = gui::find(root, "entryPanel");
    // The rarity's number becomes part of a picture's name, so only values from N to LE are let
    // through.
    if (master.rare >= RARE::N && master.rare <= RARE::LE)
        setRaretyImage(gui::find(entry, "raretyImage"), master.rare);
    setText(entry, "unitNameLabel", master.name);
    // Shows the collection number, which is a field apart from the master id.
    setText(entry, "unitNoLabel", message("GAME_PARAM_NO_P_3INT", master.collectionId));
    for (const auto* button : {"favoriteButton", "favoriteDeleteButton", "swipeButtonRight", "swipeButtonLeft"})
        disableWidget(entry, button);
    return root;
}

} // namespace velorn

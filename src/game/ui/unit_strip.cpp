/*
 * Fills a strip's named widgets from a unit's data and ties its skill icons to a shared balloon.
 * Both functions can run again on the same strip, since old effects and icons are removed first.
 */
#include "game/ui/unit_strip.h"

#include "game/tools/text_format.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/skill_balloon.h"

namespace velorn {

void showUnitStrip(Widget* strip, const VnDigUnitEntity::Unit& unit)
{
    VnWidgetFactory::setUnitTopBGImage(gui::find(strip, "characterBGImage"), unit.rare);
    VnWidgetFactory::setUnitTopImage(gui::find(strip, "characterImage"), unit.masterId, unit.stripRect);
    VnWidgetFactory::setUnitJobIcon(gui::find(strip, "deckJobImage"), unit.attr);

    if (Widget* effect = gui::find(strip, "characterEffectImage")) {
        effect->removeAllNodes();
        // Only rarities above R get an aura. The number is padded to two digits, so a value of 4
        // would pick rare_efx_04.
        if (const int rarity = static_cast<int>(unit.rare); unit.rare > VnDigUnitEntity::RARE::R) {
            effect->addChild(VnArmature::createScreenAnimation(formatText("Unit_Rare_Efx_Entrance_%02d", rarity),
                                                               formatText("rare_efx_%02d", rarity)));
        }
    }
}

void showUnitSkills(Widget* strip, const VnDigUnitEntity::Unit& unit, const VnDigSkillEntity& skills, Widget* balloon)
{
    int number = 0;
    for (const int skillId : unit.skillIds) {
        // The number rises for empty slots too, so icons keep their places: ids 0 and 7 switch
        // skillImage01 off and fill skillImage02.
        Widget* image = enableWidget(strip, formatText("skillImage%02d", ++number), skillId != 0);
        if (!image || skillId == 0)
            continue;
        if (Widget* holder = image->find("icon")) {
            holder->removeAllWidgets();
            holder->addChild(VnWidgetFactory::createSkillIconImageWithWidget(skills, skillId, holder));
        }
        VnWidgetFactory::setSkillLabelImage(image->find("label"), skillId);
        // The listener shares ownership of the balloon but holds only a reference to the skill
        // table.
        onTouch(image, {}, [balloon = engine::Ref<Widget>(balloon), &skills, skillId](Widget*, gui::Event event) {
            followSkillTouch(balloon, event, skills, skillId);
        });
    }
}

} // namespace velorn

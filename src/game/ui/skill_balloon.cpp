/*
 * Shows a skill's name and note in a balloon while its icon is touched. The balloon is loaded
 * once, closed, and then refilled by followSkillTouch at each new touch.
 */
#include "game/ui/skill_balloon.h"

#include "engine/gui/layout_reader.h"
#include "game/entity/unit/vn_dig_skill_entity.h"

namespace velorn {
namespace {

constexpr int kBalloonZ = 10;

} // namespace

// Returns null without a parent or when the layout fails to load. A balloon of 120 by 40 centred
// on (200, 100) is put at (140, 80).
Widget* addSkillBalloon(engine::Node* parent, engine::Point centre)
{
    Widget* balloon = parent ? gui::loadLayout("BaseLayout/skillBaloon.qvs") : nullptr;
    if (balloon) {
        balloon->setPosition(centre - balloon->size().centre());
        parent->addChild(balloon, kBalloonZ);
        closeBalloon(balloon);
    }
    return balloon;
}

void openBalloon(Widget* balloon, std::string_view name, std::string_view note)
{
    setText(balloon, "skillNameLabel", name);
    setText(balloon, "skillNoteLabel", note);
    enableWidget(balloon, {});
}

void closeBalloon(Widget* balloon)
{
    disableWidget(balloon, {});
}

// Only the start of a touch opens the balloon and only its end or cancelling closes it; other
// events change nothing.
void followSkillTouch(Widget* balloon, gui::Event event, const VnDigSkillEntity& skills, int skillId)
{
    if (event == gui::Event::Began && skillId > 0) {
        const VnDigSkillEntity::Skill skill = skills.getSkillMasterFromId(skillId);
        openBalloon(balloon, skill.name, skill.info);
    } else if (event == gui::Event::Ended || event == gui::Event::Cancelled) {
        closeBalloon(balloon);
    }
}

} // namespace velorn

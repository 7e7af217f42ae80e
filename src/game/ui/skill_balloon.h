#pragma once

#include "game/ui/widgets.h"

namespace velorn {

class VnDigSkillEntity;

// The balloon that explains an icon for as long as a finger rests on it. None is allowed for the balloon.

/// Adds a closed balloon, centred on a point of `parent`.
Widget* addSkillBalloon(engine::Node* parent, engine::Point centre);
void openBalloon(Widget* balloon, std::string_view name, std::string_view note);
void closeBalloon(Widget* balloon);
/// All that a skill icon's listener has to do. An id of 0 opens nothing.
void followSkillTouch(Widget* balloon, gui::Event event, const VnDigSkillEntity& skills, int skillId);

} // namespace velorn

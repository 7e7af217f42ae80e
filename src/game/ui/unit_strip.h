#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/ui/widgets.h"

// A unit as a tall strip of its picture, which the decks and the unit list's panels show.

namespace velorn {

class VnDigSkillEntity;

/// The background, the picture, the aura of a rare unit, and the job.
void showUnitStrip(Widget* strip, const VnDigUnitEntity::Unit& unit);
/// Fills the two `deckSkill`s, which open the balloon while they are held. The skill table must outlive them.
void showUnitSkills(Widget* strip, const VnDigUnitEntity::Unit& unit, const VnDigSkillEntity& skills, Widget* balloon);

} // namespace velorn

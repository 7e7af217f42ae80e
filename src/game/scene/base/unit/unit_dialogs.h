#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"

#include <functional>
#include <string_view>

namespace engine::gui {
class Widget;
}

namespace velorn {

class VnSceneLayer;

/// Asks a question with one of the unit dialogs' layouts, whose message label takes the text.
void askAboutUnits(VnSceneLayer& screen, engine::gui::Widget* dialog, std::string_view text,
                   std::function<void()> onOk);

/// The rarity from which the player is asked before a unit is used as material.
inline constexpr auto kRareMaterial = VnDigUnitEntity::RARE::R;

using AddUnitIcon = std::function<void(engine::gui::Widget& holder, const VnDigUnitEntity::Unit& unit)>;

/// Shows the rare ones among a composition's materials, and asks whether to give them up.
void askAboutRareMaterials(VnSceneLayer& screen, const VnDigUnitEntity& units, const AddUnitIcon& addIcon,
                           std::string_view text, std::function<void()> onOk);

} // namespace velorn

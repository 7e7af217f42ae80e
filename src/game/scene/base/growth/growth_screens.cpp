/*
 * Registers with BaseScreens the layer class for each status of unit growth: composition,
 * class-up, the jewel list and the two effect screens.
 */
#include "game/scene/base/base_screens.h"
#include "game/scene/base/growth/vn_base_headquarters_unit_class_up_item_layer.h"
#include "game/scene/base/growth/vn_base_headquarters_unit_composition_effect_layer.h"
#include "game/scene/base/growth/vn_base_headquarters_unit_evolution_effect_layer.h"
#include "game/scene/base/growth/vn_base_headquarters_unit_evolution_layer.h"
#include "game/scene/base/growth/vn_base_headquarters_unit_level_up_layer.h"

namespace velorn {

void addGrowthScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseHeadquartersUnitLevelUpLayer>({Composition});
    screens.add<VnBaseHeadquartersUnitCompositionEffectLayer>({CompositionEffect});
    // Both class-up statuses lead to the same layer; the other layers here have one status each.
    screens.add<VnBaseHeadquartersUnitEvolutionLayer>({ClassUp, ClassUpWithBase});
    screens.add<VnBaseHeadquartersUnitClassUpItemLayer>({JewelList});
    screens.add<VnBaseHeadquartersUnitEvolutionEffectLayer>({ClassUpEffect});
}

} // namespace velorn

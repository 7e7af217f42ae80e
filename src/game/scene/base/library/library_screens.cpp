#include "game/scene/base/base_screens.h"
#include "game/scene/base/library/vn_base_treasure_excavation_list_layer.h"

namespace velorn {

void addLibraryScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseTreasureExcavationListLayer>({TreasureList});
}

} // namespace velorn

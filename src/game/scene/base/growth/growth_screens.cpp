#include "game/scene/base/base_screens.h"

namespace velorn {

void addGrowthScreens(BaseScreens& /*screens*/) {}

} // namespace velorn

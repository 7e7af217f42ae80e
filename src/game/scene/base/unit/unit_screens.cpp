#include "game/scene/base/base_screens.h"

namespace velorn {

void addUnitScreens(BaseScreens& /*screens*/) {}

} // namespace velorn

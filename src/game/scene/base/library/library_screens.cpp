#include "game/scene/base/base_screens.h"

namespace velorn {

void addLibraryScreens(BaseScreens& /*screens*/) {}

} // namespace velorn

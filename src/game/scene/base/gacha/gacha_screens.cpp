#include "game/scene/base/base_screens.h"

namespace velorn {

void addGachaScreens(BaseScreens& /*screens*/) {}

} // namespace velorn

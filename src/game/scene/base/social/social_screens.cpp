#include "game/scene/base/base_screens.h"

namespace velorn {

void addSocialScreens(BaseScreens& /*screens*/) {}

} // namespace velorn

#include "game/scene/base/base_screens.h"
#include "game/scene/base/home/vn_base_top_select_layer.h"

namespace velorn {

void addHomeScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseTopSelectLayer>({Home});
}

} // namespace velorn

/*
 * Unregisters a delegate as it is destroyed, so the scene manager keeps no dangling pointer.
 */
#include "game/scene/vn_http_delegate.h"

#include "game/scene/vn_scene_manager.h"

namespace velorn {

VnHttpDelegate::~VnHttpDelegate()
{
    VnSceneManager::getInstance().unregisterHttpDelegate(this);
}

} // namespace velorn

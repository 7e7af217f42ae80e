/*
 * Unregisters a delegate from the scene manager when it is destroyed.
 */
#include "game/framework/vn_http_delegate.h"

#include "game/framework/vn_scene_manager.h"

namespace velorn {

VnHttpDelegate::~VnHttpDelegate()
{
    VnSceneManager::getInstance().unregisterHttpDelegate(this);
}

} // namespace velorn

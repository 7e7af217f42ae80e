/*
 * Loads the portal's registration page if the user has a Varnex UUID. Leaving starts a chain
 * instead of changing the screen: the account is requested, the answer to the check starts a user
 * sync, and the user data's arrival opens the menu.
 */
#include "game/scene/base/library/vn_base_migration_other_layer.h"

#include "game/entity/user/vn_user_entity.h"
#include "game/platform/calvero_portal_controller.h"
#include "game/scene/base/vn_base_scene_model.h"

namespace velorn {

void VnBaseMigrationOtherLayer::onEnter()
{
    if (!entity<VnUserEntity>().getVarnexUUID().empty())
        webOverlay().loadURL(CalveroPortalController::getRegisterURL());
}

void VnBaseMigrationOtherLayer::leave()
{
    baseModel()->requestVarnexAccount();
}

void VnBaseMigrationOtherLayer::updateObserver(engine::Object* subject)
{
    const VnAPI answered = answeredApi(subject);
    if (answered == VnAPI::UserCheckVarnex)
        model()->syncUser();
    else if (answered == VnAPI::UserData)
        openScreen(kVnBaseStatus::OtherMenu);
}

} // namespace velorn

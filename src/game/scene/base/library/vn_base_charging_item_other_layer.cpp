/*
 * Shows the bought coins, the free coins and their sum as the user entity holds them on entry; the
 * labels are not updated after that.
 */
#include "game/scene/base/library/vn_base_charging_item_other_layer.h"

#include "game/entity/user/vn_user_entity.h"
#include "game/tools/messages.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

void VnBaseChargingItemOtherLayer::onEnter()
{
    VnUILayer* root =
        addHeader(kPlainHeader, message("GAME_WORD_OMMBRY_COIN_CONFIRMATION"), "BaseLayout/OmbryCoinConfirmPanel.qvs");
    deployAdjustContentPanel(gui::find(root, "backPanel"), Place::Centre);
    setText(root, "AttensionPanel/AttensionLabel", message("GAME_MESS_0138") + '\n' + message("GAME_MESS_0139"));

    const auto& user = entity<VnUserEntity>();
    setText(root, "PayGoldLabel", message("GAME_PARAM_INT_PIECE", user.getPayGold()));
    setText(root, "FreeGoldLabel", message("GAME_PARAM_INT_PIECE", user.getFreeGold()));
    // The sum is worked out here and not read from the entity: 300 bought and 50 free coins show
    // as 350.
    setText(root, "TotalGoldLabel", message("GAME_PARAM_INT_PIECE", user.getPayGold() + user.getFreeGold()));
    showTicker("SHORTCUT_MSG_OTHER_OMBRYCOIN");
}

} // namespace velorn

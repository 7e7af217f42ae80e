#include "game/scene/title/vn_title_company_scene_layer.h"

#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/overlay/vn_update_scene_layer.h"

namespace velorn {

void VnTitleCompanySceneLayer::onEnter()
{
    addChild(engine::make<engine::ColorLayer>(engine::kBlack));
    engine::Sprite* logo = engine::Sprite::create("title/GUI/title.qvp");
    VnSnapTool::adjustScreen(logo);
    VnSnapTool::deployWithinScreen(logo, VnSnapTool::PLACE::Centre, engine::kCentreAnchor);
    addChild(logo);

    entity<VnDataVersionEntity>().updateVersionList();
    setupServerInformation();
}

void VnTitleCompanySceneLayer::setupServerInformation()
{
    constexpr float kLogoSeconds = 1.5f;
    if (VnHttpProxy::getInstance().setupServerInformation(&getView()->getUpdateLayer()->assetsManager())) {
        scheduleOnce("next", kLogoSeconds, [this] { next(); });
        return;
    }
    playSound(VnSeId::Error);
    getView()->openAttentionDialog(message("GAME_WORD_OBSTACLE_ERROR"), message("GAME_MESS_0133"),
                                   makeCommand(restartTitle, restartTitle), nullptr, message("GAME_WORD_RETRIAL"));
}

void VnTitleCompanySceneLayer::next()
{
    auto& user = entity<VnUserEntity>();
    user.setBootCount(user.getBootCount() + 1);
    user.save();
    if (user.getShoudDownload() && getView()->getUpdateLayer()->assetsManager().checkUpdate() && user.getLevel() > 0)
        titleView().goUpdate();
    else
        titleView().goAttension();
}

} // namespace velorn

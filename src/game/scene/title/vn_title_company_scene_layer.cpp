/*
 * Puts up a logo, fetches the server information while the frames go on, and picks the next title
 * screen. Entry schedules a delayed lantern and starts the fetch. The answer ends the lantern,
 * then either applies the text and holds the logo a little longer, or opens a dialog whose two
 * answers both restart the title. The last step counts the boot and goes to the update or to the
 * attension screen.
 */
#include "game/scene/title/vn_title_company_scene_layer.h"

#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/overlay/vn_update_scene_layer.h"

namespace velorn {
namespace {

/// As on the loading overlay: most answers come sooner, and should not make the lantern flicker.
constexpr float kLanternDelay = 1.8f;
constexpr std::string_view kLanternTimer = "lantern";
/// From the foot of the logo to the lantern's middle.
constexpr float kLanternDrop = 150;

} // namespace

void VnTitleCompanySceneLayer::onEnter()
{
    addChild(engine::make<engine::ColorLayer>(engine::kBlack));
    engine::Sprite* logo = engine::Sprite::create("title/GUI/title.qvp");
    VnSnapTool::adjustScreen(logo);
    VnSnapTool::deployWithinScreen(logo, VnSnapTool::PLACE::Centre, engine::kCentreAnchor);
    addChild(logo);
    logo_ = logo;

    entity<VnDataVersionEntity>().updateVersionList();
    setupServerInformation();
}

void VnTitleCompanySceneLayer::setupServerInformation()
{
    // The file comes on the HTTP client's thread, so that the frames go on: a silent server takes the whole time-out
    // to give up, and the lantern shows meanwhile that the game is waiting.
    scheduleOnce(kLanternTimer, kLanternDelay, [this] { showLantern(); });
    // The callback holds a reference to the layer, so an answer that comes after the screen has
    // gone still finds a live object.
    VnHttpProxy::getInstance().fetchServerInformation(
        [self = engine::Ref(this)](const std::optional<std::string>& text) { self->onServerInformation(text); });
}

void VnTitleCompanySceneLayer::showLantern()
{
    lantern_ = VnArmatureManager::createShortLoadingArmature();
    // Without an armature the wait goes on with the logo alone.
    if (!lantern_)
        return;
    lantern_->setPosition({logo_->bounds().centre().x, logo_->bounds().y - kLanternDrop});
    addChild(lantern_);
    lantern_->playAnimation("Animation1");
}

void VnTitleCompanySceneLayer::onServerInformation(const std::optional<std::string>& text)
{
    constexpr float kLogoSeconds = 1.5f;
    // A late answer must not schedule a step or open a dialog for a screen that has been left.
    if (!isRunning())
        return;
    // An answer within 1.8 seconds cancels the lantern before it shows; a later one has to take it
    // down.
    unschedule(kLanternTimer);
    if (lantern_) {
        lantern_->removeFromParent();
        lantern_ = nullptr;
    }
    if (text) {
        VnHttpProxy::getInstance().applyServerInformation(*text, getView()->getUpdateLayer()->assetsManager());
        // Counted from the answer, not from entry: an answer after 1 second leaves the logo up for
        // 2.5.
        scheduleOnce("next", kLogoSeconds, [this] { next(); });
        return;
    }
    playSound(VnSeId::Error);
    getView()->openAttentionDialog(message("GAME_WORD_OBSTACLE_ERROR"), message("GAME_MESS_0133"),
                                   makeCommand(cbConnectError, cbConnectAbandon), nullptr,
                                   message("GAME_WORD_RETRIAL"));
}

void VnTitleCompanySceneLayer::next()
{
    auto& user = entity<VnUserEntity>();
    user.setBootCount(user.getBootCount() + 1);
    user.save();
    if (!user.getShoudDownload()) {
        titleView().goAttension();
        return;
    }
    getView()->getUpdateLayer()->assetsManager().checkUpdate(
        [self = engine::Ref(this), waited = getView()->countWait()](bool anyNeedsUpdate) {
            // The wait ends before the running check, or leaving the screen early would keep it
            // counted.
            waited();
            if (!self->isRunning())
                return;
            // A user still at level 0 skips the update screen even when something needs an update.
            if (anyNeedsUpdate && self->entity<VnUserEntity>().getLevel() > 0)
                self->titleView().goUpdate();
            else
                self->titleView().goAttension();
        });
}

} // namespace velorn

#include "game/scene/title/vn_title_attension_scene_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr int kTouchPriority = -100;
constexpr float kShownSeconds = 5;

} // namespace

void VnTitleAttensionSceneLayer::onEnter()
{
    disableHomeButton();
    takeTouchesAt(kTouchPriority);
    VnUILayer* root = VnUILayer::createIn(*this);
    root->addLayout("title/TITLE_ATTENSION.qvs");
    VnSnapTool::snap(root->find("Panel_Attension"), VnSnapTool::PLACE::Centre);
    scheduleOnce("next", kShownSeconds, [this] { next(); });
}

void VnTitleAttensionSceneLayer::onExit()
{
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Title, true);
}

bool VnTitleAttensionSceneLayer::touchBegan(const engine::Touch& /*touch*/)
{
    if (isArmed())
        next();
    return false;
}

void VnTitleAttensionSceneLayer::next()
{
    setTouchEnabled(false);
    unschedule("next");
    if (VnGameManager::getInstance().isValidUser())
        titleView().goLogin();
    else
        titleView().goTouchStart();
}

} // namespace velorn

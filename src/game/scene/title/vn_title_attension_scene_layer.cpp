#include "game/scene/title/vn_title_attension_scene_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/messages.h"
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
    else if (VnGameManager::getInstance().hasLostAccount())
        openLostAccountDialog();
    else
        titleView().goTouchStart();
}

void VnTitleAttensionSceneLayer::openLostAccountDialog()
{
    // Never a new account in silence: the lost one may yet come back through a transfer code. The notice is read by now
    // and would only show around the dialog.
    setVisible(false);
    getView()->openYesNoDialog(
        message("GAME_WORD_ACCOUNT_LOST"), message("GAME_MESS_ACCOUNT_LOST"),
        makeCommand([this] { titleView().goMigration(); }, [this] { titleView().goTouchStart(); }), nullptr,
        message("TITLE_ACCOUNT_LOST_TRANSFER"), message("TITLE_NEW_ACCOUNT_INSTEAD"));
}

} // namespace velorn

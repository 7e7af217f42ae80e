/*
 * Shows a panel while the asset manager works and leaves by one of two ways. Progress reports
 * rewrite one label. Success purges the caches, fades the layer out, hides it and has the title
 * view go on. A failure opens a dialog whose command changes to a new title scene. The error code
 * is only stored when it comes in, so the dialog can name the reason only if the code arrived
 * before the failure.
 */
#include "game/ui/overlay/vn_update_scene_layer.h"

#include "engine/action/actions.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/scene/title/vn_title_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr float kFadeSeconds = 1.2f;

// A code without an entry here adds no reason to the dialog's text.
constexpr std::pair<VnAssetsError, std::string_view> kReasons[] = {
    {VnAssetsError::CreateFile, "GAME_MESS_0159"},
    {VnAssetsError::Network, "GAME_MESS_0158"},
    {VnAssetsError::Uncompress, "GAME_MESS_0160"},
    {VnAssetsError::StorageFull, "GAME_MESS_STORAGE_FULL"},
};

// StorageFull gives the general sentence, a line break and the text of GAME_MESS_STORAGE_FULL;
// NoNewVersion, the value before any error, gives the general sentence alone.
std::string describeFailure(VnAssetsError error)
{
    std::string text = message("GAME_WORD_DOWNLOADING_ERROR_MESSAGE");
    for (const auto& [code, key] : kReasons) {
        if (code == error)
            text += '\n' + message(key);
    }
    return text;
}

void cbRetry()
{
    VnSceneManager::getInstance().changeScene<VnTitleSceneController>();
}

} // namespace

bool VnUpdateSceneLayer::init()
{
    assetsManager_.setDelegate(this);
    takeTouchesAt(overlay_priority::kUpdate);
    makeRoot(overlay_priority::kUpdate);
    // The fade runs on this layer, and its opacity reaches the panel through the root, so both
    // must share theirs.
    setSharesOpacity(true);
    root().setSharesOpacity(true);

    Widget* panel = VnSnapTool::snap(root().addLayout("title/upDatePanel.qvs"), VnSnapTool::PLACE::Centre);
    setText(panel, "upDateValueLabel", {});
    if (Widget* loading = gui::findOptional(panel, "Panel_Loading")) {
        if (VnArmature* animation = VnArmatureManager::createUpdaterArmature()) {
            animation->playAnimation("Animation1");
            loading->addChild(animation);
        }
    }
    // Both callbacks are the same, so either outcome of the command starts the title scene over.
    retryCommand_ = VnDialogCommand::create(this, cbRetry, cbRetry);
    return true;
}

void VnUpdateSceneLayer::onEnter()
{
    VnOverlayLayer::onEnter();
    if (VnSceneDialogLayer* dialog = getView() ? getView()->getDialogLayer() : nullptr)
        dialog->registerCommand(retryCommand_);
}

void VnUpdateSceneLayer::onExit()
{
    VnUserEntity& user = VnGameManager::getInstance().getUserEntity();
    user.setShoudDownload(false);
    user.save();
    if (VnSceneDialogLayer* dialog = getView() ? getView()->getDialogLayer() : nullptr)
        dialog->unregisterCommand(retryCommand_);
    // No more reports may come once the widgets go, since onTotalProgress() looks for its label
    // under the root.
    assetsManager_.setDelegate(nullptr);
    root().removeAllChildren();
}

void VnUpdateSceneLayer::onTotalProgress(int finished, float percent)
{
    // With 3 of 12 finished and 25 percent, the label reads "3 / 12" and below it "25.00%".
    setText(&root(), "upDateValueLabel", formatText("%d / %d\n%.2f%%", finished, assetsManager_.total(), percent));
}

void VnUpdateSceneLayer::onFail()
{
    // Several packages may fail together.
    VnSceneDialogLayer* dialog = getView()->getDialogLayer();
    // A visible dialog keeps its text and its command, and the error sound is not played again.
    if (!dialog || dialog->isVisible())
        return;
    playSound(VnSeId::Error);
    dialog->openAttentionDialog(message("GAME_WORD_DOWNLOADING_ERROR"), describeFailure(lastError_), retryCommand_,
                                nullptr, message("GAME_WORD_RELOAD_RESOURCE"));
}

void VnUpdateSceneLayer::startExit()
{
    using namespace engine::action;
    // What is cached may have been replaced by the download.
    VnGameManager::getInstance().purgeAllResourceCache();
    // The title scene goes on only when the fade of 1.2 s has ended.
    runAction(sequence({fadeOut(kFadeSeconds), call([this] { cbFinish(); })}));
}

void VnUpdateSceneLayer::cbFinish()
{
    setVisible(false);
    // For the next time that it is shown.
    setOpacity(engine::kWhite.a);
    if (auto* title = getView<VnTitleSceneView>())
        title->goDailyBonus();
}

} // namespace velorn

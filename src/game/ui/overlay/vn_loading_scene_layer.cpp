/*
 * Counts running requests, blocks the screen from the first to the last, and plays an animation
 * when the wait is long. It also opens the dialogs for failed exchanges on the system overlay:
 * init() builds their commands, onEnter() registers them and onExit() withdraws them. The answers
 * come back to handlers here, which resend the view's failed requests or leave for the title
 * scene.
 */
#include "game/ui/overlay/vn_loading_scene_layer.h"

#include "common/settings.h"
#include "game/app/vn_game_manager.h"
#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/calvero_portal_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/scene/title/vn_title_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/armature/vn_armature_manager.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_system_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr int kBackdropOpacity = 96;
/// Most answers come sooner, and should not make an animation flicker.
constexpr float kAnimationDelay = 1.8f;
constexpr std::string_view kAnimationTimer = "animation";

void goToTitle()
{
    VnSceneManager::getInstance().changeScene<VnTitleSceneController>();
}

void onJumpOutSite()
{
    // The page is opened before the scene changes, so the player comes back to the title and not
    // to the exchange that failed.
    VnDevice::openUrl(CalveroPortalController::getInquiryURL());
    goToTitle();
}

// The portal takes a banned player's questions on its inquiry page too.
void onJumpInquiry()
{
    onJumpOutSite();
}

void onJumpNewVersion()
{
    VnDevice::openUrl(common::settings::kStorePageUrl);
    goToTitle();
}

} // namespace

VnLoadingSceneLayer::VnLoadingSceneLayer() = default;
VnLoadingSceneLayer::~VnLoadingSceneLayer() = default;

bool VnLoadingSceneLayer::init()
{
    takeTouchesAt(overlay_priority::kLoading);
    engine::Node* backdrop = addBackdrop(kBackdropOpacity);
    makeRoot(overlay_priority::kLoading - 1);

    animation_ = VnArmatureManager::createShortLoadingArmature();
    // The animation may be missing; requests are still counted and the screen still blocked
    // without it.
    if (animation_) {
        animation_->setPosition(VnDevice::getVisibleSize().centre());
        animation_->setVisible(false);
        backdrop->addChild(animation_);
    }

    // Its dialog has a single button, so both answers share one handler. The same goes for the
    // abandon, inquiry and new version commands; only the retry and unknown account ones tell
    // their two answers apart.
    siteCommand_ = VnDialogCommand::create(this, onJumpOutSite, onJumpOutSite);
    retryCommand_ = VnDialogCommand::create(
        this, [this] { onRetryYes(); }, [this] { onRetryNo(); });
    const auto abandon = [this] { onAbandon(); };
    abandonCommand_ = VnDialogCommand::create(this, abandon, abandon);
    inquiryCommand_ = VnDialogCommand::create(this, onJumpInquiry, onJumpInquiry);
    newVersionCommand_ = VnDialogCommand::create(this, onJumpNewVersion, onJumpNewVersion);
    unknownAccountCommand_ = VnDialogCommand::create(
        this, [this] { onTransferAccount(); }, [this] { onStartOver(); });
    return true;
}

void VnLoadingSceneLayer::onEnter()
{
    VnOverlayLayer::onEnter();
    if (auto* system = systemLayer()) {
        for (VnDialogCommand* command : commands())
            system->registerCommand(command);
    }
}

void VnLoadingSceneLayer::onExit()
{
    // The commands call back into this layer, so they must not stay registered after it has left.
    if (auto* system = systemLayer()) {
        for (VnDialogCommand* command : commands())
            system->unregisterCommand(command);
    }
    stopShortLoading();
    root().removeAllChildren();
    // The children removed above include the tips, so the pointer is cleared and
    // startTipsAndCharacters() builds them anew.
    tips_ = nullptr;
}

void VnLoadingSceneLayer::startRequest()
{
    const bool showsTips = tips_ && tips_->isEnabled();
    // Only a request that finds the overlay hidden sets the timer. If one starts at 0 s and
    // another at 1 s, the animation is due at 1.8 s, not at 2.8 s.
    if (!isVisible() && !showsTips) {
        scheduleOnce(kAnimationTimer, kAnimationDelay, [this] {
            if (requestCount_ > 0)
                startShortLoading();
        });
    }
    setVisible(true);
    ++requestCount_;
}

void VnLoadingSceneLayer::endRequest()
{
    // An answer may belong to a request that the scene before this one sent.
    if (requestCount_ > 0)
        --requestCount_;
    // An end at a count of 0 leaves the count alone but still hides a visible overlay.
    if (requestCount_ <= 0 && isVisible())
        clearUI();
}

void VnLoadingSceneLayer::clearRequest()
{
    requestCount_ = 0;
    // Both kinds have to go: VnHubMainLayer::awaitsAnswers() counts failed requests as well as
    // running ones.
    clearErrorHttpRequest();
    clearUI();
}

void VnLoadingSceneLayer::startShortLoading()
{
    if (!animation_)
        return;
    animation_->setVisible(true);
    animation_->playAnimation("Animation1");
}

void VnLoadingSceneLayer::stopShortLoading()
{
    // Comes before the test for the animation, because startRequest() sets the timer whether or
    // not there is one.
    unschedule(kAnimationTimer);
    if (!animation_)
        return;
    animation_->setVisible(false);
    animation_->stopAnimation();
}

void VnLoadingSceneLayer::startTipsAndCharacters()
{
    // Built once and reused until onExit(); only the shuffle below runs on each call.
    if (!tips_)
        tips_ = VnWidgetFactory::buildTipsAndCharacters(&root());
    if (!tips_)
        return;
    VnWidgetFactory::shuffleTipsAndCharacters(getView(), &root());
    tips_->setEnabled(true);
    if (animation_)
        animation_->setVisible(false);
}

void VnLoadingSceneLayer::clearUI()
{
    setVisible(false);
    // Also cancels a timer that has not fired yet, so a quick answer never shows the animation.
    stopShortLoading();
    // Needed by the next startRequest(), which sets no animation timer while the tips are enabled.
    if (tips_)
        tips_->setEnabled(false);
}

void VnLoadingSceneLayer::openConnectErrorDialog(std::string_view text, bool withoutRetry)
{
    auto* system = systemLayer();
    // Returns without a sign to the caller, and the failed requests stay stacked.
    if (!system || VnDevice::isOverlayGLView())
        return;
    // A full disk is no fault of the connection, and the player can mend it.
    const bool storageFull = text == message("GAME_MESS_STORAGE_FULL");
    // The case is recognised by its text alone, so the caller must pass that message unchanged;
    // other texts get the general title.
    const std::string title = message(storageFull ? "GAME_WORD_STORAGE_FULL" : "GAME_WORD_COMM_ERROR");
    // Without a retry the only button abandons the exchange. Otherwise retryCommand_ gets both
    // answers: resend, or give up, which ends in the same onAbandon().
    if (withoutRetry)
        system->openDialog(title, text, message("GAME_WORD_RETURN"), abandonCommand_);
    else
        system->openDialog(title, text, message("GAME_WORD_RETRY"), message("GAME_WORD_GIVEUP"), retryCommand_);
}

void VnLoadingSceneLayer::openBanUserDialog()
{
    openDialog({}, message("GAME_MESS_0106"), "GAME_WORD_TO_SITE", siteCommand_);
}

void VnLoadingSceneLayer::openInquiryDialog()
{
    openDialog(message("GAME_WORD_COMM_ERROR"), message("GAME_MESS_0175"), "GAME_WORD_TO_SITE", inquiryCommand_);
}

void VnLoadingSceneLayer::openNewVersionDialog()
{
    openDialog(message("GAME_WORD_NEW_VERSION"), message("GAME_MESS_0178"), "GAME_WORD_NEW_VERSION_UPDATE",
               newVersionCommand_);
}

void VnLoadingSceneLayer::openUnknownAccountDialog(AccountLoss loss)
{
    // Rows follow the order of AccountLoss, whose value is the index: Damaged is 1 and picks the
    // second row. A new enumerator needs a row of its own, or the lookup runs past the end.
    static constexpr struct {
        const char* title;
        const char* text;
    } kWords[] = {
        {"GAME_WORD_ACCOUNT_LOST", "GAME_MESS_ACCOUNT_UNKNOWN"},
        {"GAME_WORD_DATA_DAMAGED", "GAME_MESS_DATA_DAMAGED"},
        {"GAME_WORD_ACCOUNT_LOST", "GAME_MESS_ACCOUNT_LOST"},
    };
    const auto& words = kWords[static_cast<int>(loss)];
    // As on the title when the device has lost the account file: the same choice, in the same words.
    if (auto* system = systemLayer())
        system->openDialog(message(words.title), message(words.text), message("TITLE_ACCOUNT_LOST_TRANSFER"),
                           message("TITLE_NEW_ACCOUNT_INSTEAD"), unknownAccountCommand_);
}

// Takes finished words for the title and text, but a message key for the button.
void VnLoadingSceneLayer::openDialog(std::string_view title, std::string_view text, std::string_view buttonKey,
                                     VnDialogCommand* command)
{
    if (auto* system = systemLayer())
        system->openDialog(title, text, message(buttonKey), command);
}

void VnLoadingSceneLayer::resendErrorHttpRequest()
{
    getView()->sendStackErrorHttpRequest();
}

void VnLoadingSceneLayer::clearErrorHttpRequest()
{
    getView()->clearStackErrorHttpRequest();
}

void VnLoadingSceneLayer::onRetryYes()
{
    // Each request is counted anew, and the overlay stays to block the screen until it is answered.
    resendErrorHttpRequest();
}

void VnLoadingSceneLayer::onRetryNo()
{
    onAbandon();
}

void VnLoadingSceneLayer::onAbandon()
{
    // Dropped before the scene changes, while getView() still leads to the scene that stacked
    // them.
    clearErrorHttpRequest();
    setVisible(false);
    goToTitle();
}

void VnLoadingSceneLayer::onStartOver()
{
    // Comes before the reset, so no failed request is left to be resent once the user data has
    // been reset.
    clearRequest();
    VnGameManager::getInstance().resetUserEntity();
    goToTitle();
}

void VnLoadingSceneLayer::onTransferAccount()
{
    clearRequest();
    VnGameManager::getInstance().resetUserEntity();
    // Straight to the account screen, which opens the page for the code: the terms screen on the way would clear the
    // portal id that the code is tied to.
    if (auto* title = dynamic_cast<VnTitleSceneView*>(getView()))
        title->goMigration();
    else
        goToTitle();
}

VnSystemSceneLayer* VnLoadingSceneLayer::systemLayer() const
{
    // Null without a view. Callers test for it, so registering commands and opening dialogs then
    // do nothing.
    return getView() ? getView()->getSystemLayer() : nullptr;
}

// onEnter() and onExit() both walk this list. A new command has to be added here, with the array
// size raised, or it is neither registered nor withdrawn.
std::array<VnDialogCommand*, 6> VnLoadingSceneLayer::commands() const
{
    return {siteCommand_, retryCommand_, abandonCommand_, inquiryCommand_, newVersionCommand_, unknownAccountCommand_};
}

} // namespace velorn

#pragma once

#include "game/ui/overlay/vn_overlay_layer.h"
#include "game/ui/widgets.h"

#include <array>

namespace velorn {

class VnArmature;
class VnSystemSceneLayer;

/// Blocks the screen while requests run, and shows an animation when they take long. It also owns the dialogs that end
/// a failed exchange with the server, which it opens on the system overlay.
class VnLoadingSceneLayer : public VnOverlayLayer {
public:
    VnLoadingSceneLayer();
    ~VnLoadingSceneLayer() override;

    void startRequest();
    void endRequest();
    /// Forgets the running requests, and drops the scene's failed ones.
    void clearRequest();
    /// The requests that have started and not ended.
    int requestCount() const { return requestCount_; }

    void startShortLoading();
    /// Shows a tip and a unit in place of the animation, until the requests have ended.
    void startTipsAndCharacters();
    void clearUI();

    // Every answer but a retry leads to the title scene.

    /// Does not open behind a native view, where it could not be answered.
    void openConnectErrorDialog(std::string_view text, bool withoutRetry);
    void openBanUserDialog();
    void openInquiryDialog();
    void openNewVersionDialog();
    /// Why the server knows no account of this device's.
    enum class AccountLoss {
        Unknown,  ///< It lost the account, or it was never there.
        Damaged,  ///< Its data on this device was damaged.
        FileLost, ///< The device lost its saved game, and the server still has the account that it played.
    };
    /// Says why there is no account to play, and offers a transfer code or a new account. Either way the game on this
    /// device starts over, as a fresh install would: all it kept belongs to that account.
    void openUnknownAccountDialog(AccountLoss loss = AccountLoss::Unknown);

protected:
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    VnSystemSceneLayer* systemLayer() const;
    std::array<VnDialogCommand*, 6> commands() const;
    void openDialog(std::string_view title, std::string_view text, std::string_view buttonKey,
                    VnDialogCommand* command);
    void stopShortLoading();
    void resendErrorHttpRequest();
    void clearErrorHttpRequest();

    void onRetryYes();
    void onRetryNo();
    void onAbandon();
    void onStartOver();
    void onTransferAccount();

    int requestCount_ = 0;
    VnArmature* animation_ = nullptr;
    Widget* tips_ = nullptr;
    engine::Ref<VnDialogCommand> siteCommand_;
    engine::Ref<VnDialogCommand> retryCommand_;
    engine::Ref<VnDialogCommand> abandonCommand_;
    engine::Ref<VnDialogCommand> inquiryCommand_;
    engine::Ref<VnDialogCommand> newVersionCommand_;
    engine::Ref<VnDialogCommand> unknownAccountCommand_;
};

} // namespace velorn

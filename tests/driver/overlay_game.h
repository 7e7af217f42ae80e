#pragma once

#include "driver/bare_game.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_system_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace test {

/// The template scene with a screen that is one large button, to see which touches get past the overlays.
class OverlayGame : public BareGame {
public:
    OverlayGame()
    {
        markAsSample();
        auto* root = velorn::VnUILayer::createIn(screen());
        root->addLayout("kit/sample_screen.qvs");
        auto* button = engine::make<engine::gui::Widget>();
        button->setSize(screen().size());
        root->addWidget(button);
        velorn::onRelease(button, {}, [this] { ++screenTaps_; });
    }

    static velorn::VnSceneLayer& screen() { return *view().getMainLayer(); }
    static velorn::VnSceneDialogLayer& dialog() { return *view().getDialogLayer(); }
    static velorn::VnSystemSceneLayer& system() { return *view().getSystemLayer(); }
    static velorn::VnLoadingSceneLayer& loading() { return *view().getLoadingLayer(); }

    /// Taps beside any dialog, and answers whether the screen heard of it.
    bool screenTakesTaps()
    {
        const int before = screenTaps_;
        tap({360, 40});
        return screenTaps_ > before;
    }

    /// A command of the screen, which notes "ok" and "ng" in `answers`.
    velorn::VnDialogCommand* makeCommand()
    {
        return screen().makeCommand([this] { answers.emplace_back("ok"); }, [this] { answers.emplace_back("ng"); });
    }

    std::vector<std::string> answers;

private:
    int screenTaps_ = 0;
};

} // namespace test

/*
 * Sets up a signed-up account in a small hub scene and records what the game asks of it. The
 * constructor goes to the scene, then hangs a screen in its main layer and starts it. From there
 * tests drive the screen or the bars, and read the view's lists of shortcuts and statuses and the
 * screen's count of back presses.
 */
#pragma once

#include "driver/bare_game.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace test {

/// A new account in a scene with both bars and one empty screen. Where the home base would change screens, this one
/// only takes notes.
class HubGame : public BareGame {
public:
    // The using declarations make these members public, so that the fixture and the tests can call
    // them.
    struct Screen : velorn::VnHubLayer {
        using VnHubLayer::addHeader;
        using VnHubLayer::selections;
        using VnHubLayer::wireButtons;

        void backButtonEvent(velorn::Widget* /*sender*/, engine::gui::Event event) override
        {
            // Only the end of a touch counts, so the other events of the same press add nothing.
            backPresses += event == engine::gui::Event::Ended ? 1 : 0;
        }

        int backPresses = 0;
    };

    struct MainLayer : velorn::VnHubMainLayer {
        void onEnter() override
        {
            addShortcutBar();
            enableSystemButoon(true);
        }
    };

    struct View : velorn::VnBaseSceneView {
        bool initWithControllerModel(velorn::VnSceneController* controller, velorn::VnSceneModel* model) override
        {
            // Bypasses the initialisation of VnBaseSceneView, the direct parent, so whatever this
            // scene needs has to be set up in the lines that follow.
            VnSceneView::initWithControllerModel(controller, model); // NOLINT(bugprone-parent-virtual-call)
            setBackground("kit/bg_mine.qvp");
            registerStatusLayer();
            return addChildAsMainLayer(velorn::createWithView<MainLayer>(this));
        }
        void message_shortcut(velorn::VnShortcutId id) override { shortcuts.push_back(id); }
        void nextLayer(velorn::kVnBaseStatus status) override { screens.push_back(status); }

        std::vector<velorn::VnShortcutId> shortcuts;
        std::vector<velorn::kVnBaseStatus> screens;
    };

    struct Controller : velorn::VnSceneController {
        bool init() override { return initScene<velorn::VnSceneModel, View>(); }
    };

    HubGame()
    {
        markAsSample();
        signUp();
        // The scene has to come before the screen, which is created with the scene's view and
        // added to its main layer.
        goTo<Controller>();
        screen_ = velorn::createWithView<Screen>(&view());
        view().getMainLayer()->addChild(screen_);
        screen_->start();
    }

    // The cast is unchecked: it holds only while the current scene is one that Controller built.
    static View& view() { return static_cast<View&>(BareGame::view()); }
    static velorn::VnBaseTransitionLayer& shortcutBar() { return *view().getTransitionLayer(); }
    Screen& screen() const { return *screen_; }

    /// The root of a plain header.
    velorn::VnUILayer& addHeader(std::string_view title) const
    {
        return *screen_->addHeader(velorn::VnHubLayer::kPlainHeader, title);
    }

private:
    // Set last in the constructor and not deleted here; the main layer has it as a child.
    Screen* screen_ = nullptr;
};

} // namespace test

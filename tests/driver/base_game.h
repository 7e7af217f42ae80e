#pragma once

#include "driver/bare_game.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/scene/base/vn_base_scene_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "server/game_server.h"

namespace test {

/// A finished, stocked account that has just logged in, and the real home base.
///
///     BaseGame game;
///     game.edit([](server::Context& context) { ... });   // if need be
///     game.open(kVnBaseStatus::Shop);
///     game.tapWidget("backButton");
///     ASSERT_TRUE(game.reaches(kVnBaseStatus::Home));
///
/// On a data directory that has been played in, it logs into the account that is there. Started from the logo, it
/// leaves the way in to the player's taps.
class BaseGame : public BareGame {
public:
    using Status = velorn::kVnBaseStatus;

    explicit BaseGame(const DriverOptions& options = {});

    /// Changes the account on the server. Outside the home base, the game then fetches its lists again.
    void edit(const std::function<void(server::Context&)>& work);

    /// Changes to the home base as another scene would, and waits for its first screen.
    void enter(velorn::VnShortcutId shortcut = velorn::VnShortcutId::Home);
    /// Switches as a screen would, entering first when need be, and waits for the screen.
    void open(Status status);
    /// Steps until the screen of that status has started, and no answer is on its way.
    [[nodiscard]] bool reaches(Status status, float seconds = 30);

    // Once in the home base.

    static velorn::VnBaseSceneModel& model() { return dynamic_cast<velorn::VnBaseSceneModel&>(BareGame::model()); }
    static velorn::VnBaseSceneView& view() { return dynamic_cast<velorn::VnBaseSceneView&>(BareGame::view()); }
    static velorn::VnBaseSceneLayer& mainLayer() { return *view().baseLayer(); }
    static Status status() { return mainLayer().currentStatus(); }
    template <class Screen = velorn::VnHubLayer>
    static Screen& screen()
    {
        return dynamic_cast<Screen&>(*mainLayer().currentScreen());
    }

    /// The current scene's copy.
    template <class Entity>
    static Entity& entity()
    {
        return BareGame::model().entity<Entity>();
    }
    static velorn::VnFllowEntity& selections() { return entity<velorn::VnFllowEntity>(); }

    /// The next request to that path is not applied, and succeeds with this JSON as its body.
    void answerWith(std::string path, std::string body);
    /// The paths that the server has been asked for since the last call, in alphabetical order.
    std::vector<std::string> takeRequests();

private:
    void fetchLists();
    static bool isSettled();

    std::size_t requestsTaken_ = 0;
};

} // namespace test

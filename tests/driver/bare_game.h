#pragma once

#include "driver/driver.h"
#include "game/app/vn_app_delegate.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/vn_assets_manager.h"
#include "game/scene/skeleton/vn_skeleton_scene_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace test {

/// The game's services under the empty template scene, for tests that play the role of the screens themselves.
class BareGame : public Driver {
public:
    explicit BareGame(const DriverOptions& options = {}) : Driver(options)
    {
        launch(options.fromLogo ? nullptr : std::make_unique<Delegate>());
    }

    static velorn::VnSceneManager& scenes() { return velorn::VnSceneManager::getInstance(); }
    static velorn::VnSceneController& controller() { return *scenes().currentController(); }
    static velorn::VnSceneModel& model() { return *controller().model(); }
    static velorn::VnSceneView& view() { return *controller().view(); }
    static velorn::VnUserEntity& user() { return velorn::VnGameManager::getInstance().getUserEntity(); }
    velorn::VnAssetsManager& assets() { return assets_; }

    /// Changes the scene and waits out the fade.
    template <class Controller>
    Controller& goTo()
    {
        EXPECT_TRUE(scenes().changeScene<Controller>());
        EXPECT_TRUE(waitUntil([] { return !engine::Director::instance().isChangingScene(); }));
        return static_cast<Controller&>(controller());
    }

    /// Fetches the server information into the manager, and waits for it.
    bool setupServerInformation(velorn::VnAssetsManager& manager)
    {
        std::optional<bool> received;
        // The manager outlives the wait, so the proxy is lent it without a share in it.
        velorn::VnHttpProxy::getInstance().setupServerInformation(
            std::shared_ptr<velorn::VnAssetsManager>(std::shared_ptr<void>(), &manager),
            [&](bool came) { received = came; });
        EXPECT_TRUE(waitUntil([&] { return received.has_value(); }));
        return received.value_or(false);
    }
    /// Asks for every package's version, and waits for the answers: whether any needs an update.
    bool checkUpdate(velorn::VnAssetsManager& manager)
    {
        std::optional<bool> any;
        manager.checkUpdate([&](bool needed) { any = needed; });
        EXPECT_TRUE(waitUntil([&] { return any.has_value(); }));
        return any.value_or(false);
    }
    bool checkUpdate() { return checkUpdate(assets_); }

    /// Fetches the server information.
    void connect() { ASSERT_TRUE(setupServerInformation(assets_)); }
    void awaitAnswers()
    {
        ASSERT_TRUE(waitUntil([] { return !scenes().isStillConnecting(); }));
    }
    void request(velorn::VnAPI api, velorn::VnEntityId id = velorn::VnEntityId::User)
    {
        model().sendHttpRequest(id, api);
        awaitAnswers();
    }

    /// Connects and makes an account, as the title scene does for a new player.
    void signUp()
    {
        connect();
        user().makeNewUDID();
        user().makeNewVarnexUUID();
        request(velorn::VnAPI::UserRegist);
        request(velorn::VnAPI::UserScramble);
        velorn::VnSceneModel::deployAllMasterData();
        request(velorn::VnAPI::UserData);
    }

private:
    struct Delegate : velorn::VnAppDelegate {
        bool applicationDidFinishLaunching() override
        {
            startServices();
            return scenes().runScene<velorn::VnSkeletonSceneController>();
        }
    };

    velorn::VnAssetsManager assets_;
};

} // namespace test

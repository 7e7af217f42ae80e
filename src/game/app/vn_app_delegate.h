#pragma once

#include "engine/scene/application.h"

namespace velorn {

/// The entry of the game: starts the services in their order and runs the title scene. It holds no state, and saves
/// nothing when the application leaves, because entities save themselves as they change.
class VnAppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// All of the launch but its first scene.
    static void startServices();
};

} // namespace velorn

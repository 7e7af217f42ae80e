#pragma once

namespace engine {

/// What the host tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the director knows the frame's size; runs the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine

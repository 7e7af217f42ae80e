#pragma once

#include "engine/scene/application.h"
#include "host/host_options.h"
#include "host/input_event.h"
#include "host/wheel_pinch.h"

#include <memory>

namespace host {

class JavaSide;

/// The running game with the Java side around it: all of the program but the window and the clock, which whoever owns
/// this supplies. A graphics context must exist for as long as it does. One to a process, as the game has singletons.
class Application {
public:
    Application(const HostOptions& options, std::unique_ptr<engine::Application> delegate);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Starts the game; false when it refuses.
    bool launch();
    /// Runs one frame and draws it into Graphics' frame.
    void step(float seconds);
    /// Says that the frame is on the screen. After the first, the sound device is opened: that takes a while even to
    /// find none, and the player would rather see the game start. What is asked for until then plays from then on.
    void framePresented();
    void handle(const InputEvent& event);

    /// Saying either twice in a row does nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    JavaSide& javaSide() const { return *javaSide_; }

private:
    void handleWheel(const InputEvent& event);

    std::unique_ptr<JavaSide> javaSide_;
    std::unique_ptr<engine::Application> delegate_;
    WheelPinch pinch_;
    bool touching_ = false;
    bool inBackground_ = false;
    bool soundTried_ = false;
};

} // namespace host

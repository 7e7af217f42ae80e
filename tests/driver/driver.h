#pragma once

#include "driver/stage.h"
#include "driver/temporary_directory.h"
#include "engine/scene/application.h"

#include <cstdint>
#include <memory>

namespace host {
class Application;
}

namespace server {
class GameServer;
}

namespace test {

struct DriverOptions {
    /// Where the game and the server keep their state; a fresh, temporary one when empty. See inFreshProcess().
    std::string dataDirectory;
    double startTime = Stage::kStartTime;
    /// Of the server's draws and drops.
    std::uint64_t seed = 1;
    /// For the drivers that set up their own account: start the whole game instead, from the logo, as a player does.
    bool fromLogo = false;
    /// The information address of a server in a process of its own, which the game uses in place of one in this
    /// process; `server()` is then not to be called.
    std::string serverInformationUrl;
};

/// The desktop program without its window: the real game, Java side and packed content, against a real server in the
/// same process. Game and server share the stage's clock. One to a process.
///
///     Driver game;
///     game.launch();
///     ASSERT_TRUE(game.waitUntil([&] { return game.shows("Tap to start"); }));
///     game.screenshot("title/start");
class Driver : public Stage {
public:
    explicit Driver(const DriverOptions& options = {});
    ~Driver() override;

    /// Running from the start, so that it can be prepared before the launch. None when the server runs elsewhere.
    server::GameServer& server() const { return *server_; }
    const std::string& dataDirectory() const { return dataDirectory_; }

    /// Starts the game and runs its first frame. With a delegate, starts that in the game's place.
    void launch(std::unique_ptr<engine::Application> delegate = nullptr);
    /// Once launched.
    host::Application& application() const { return *application_; }

    /// At first no frame passes while an answer is on its way, so that every run is the same. Turn that off to see what
    /// the game does meanwhile; frames then take a little real time each, to let other threads get on.
    void setHoldsTime(bool holds) { holdsTime_ = holds; }

    // The text editor and the store sheet. Confirming and cancelling wait for the sheet to open, tap its button, and
    // step until the game has the result.

    bool isEditing() const;
    std::string editorHeading() const;
    /// Types, without confirming.
    void type(std::string text);
    void pressEnter();
    /// Types, and confirms.
    void enterText(std::string text);
    void cancelText();

    bool showsStore() const;
    void confirmPurchase();
    void cancelPurchase();

    // The web view.

    bool showsPage() const;
    /// Steps one frame and reads the whole page, a line to each block; empty when none is shown.
    std::string pageText();
    /// Where the links of the page lead, as the page writes them; empty when no page is shown.
    std::vector<std::string> pageLinks();
    /// Scrolls to the link with this text, or else the first whose text contains it, and taps it.
    void tapLink(std::string_view part);

    /// Waits as long as the guide's page on the screen stays before a tap turns it.
    void readBalloon();

    void turnWheel(engine::Point point, float notches);
    void enterBackground();
    void enterForeground();

protected:
    void runFrame(float seconds) override;
    void sendTouch(TouchPhase phase, engine::Point point, int finger) override;
    void sendBack() override;

private:
    TemporaryDirectory temporary_;
    std::string dataDirectory_;
    std::unique_ptr<server::GameServer> server_;
    std::string serverInformationUrl_;
    std::unique_ptr<host::Application> application_;
    bool holdsTime_ = true;
};

/// Runs part of a test in a child process, whose failures fail the test. That is how a test restarts the game: one call
/// for each launch, each with a Driver of its own on the same data directory, and none in the test's own process.
void inFreshProcess(const std::function<void()>& body);

} // namespace test

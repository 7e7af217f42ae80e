/*
 * Runs the whole program inside the test process. The constructor brings up a server unless it was
 * given the address of one, and launch() then wraps a delegate in the host application, which
 * needs that address. Typing, keys and the wheel become events handed to the application, followed
 * by a frame in which they take effect. Frames come from Stage's step loop, which moves the clock
 * and calls runFrame() here; that settles outstanding work before the application steps.
 */
#include "driver/driver.h"

#include "engine/base/clock.h"
#include "engine/net/http_client.h"
#include "game/app/vn_app_delegate.h"
#include "game/net/transfer.h"
#include "game/platform/vn_assets.h"
#include "game/ui/overlay/vn_tutorial_layer.h"
#include "host/application.h"
#include "host/java_side.h"
#include "server/game_server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

using Kind = host::InputEvent::Kind;

void letOtherThreadsWork()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

// `temporary_` is declared before `dataDirectory_`, so its path is ready when the initialiser may
// take it.
Driver::Driver(const DriverOptions& options)
    : Stage(options.startTime),
      dataDirectory_(options.dataDirectory.empty() ? temporary_.path() : options.dataDirectory)
{
    // Writing to a connection whose other end has closed raises SIGPIPE, which by default kills
    // the process. Ignored, it leaves the write to fail with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    serverInformationUrl_ = options.serverInformationUrl;
    if (!serverInformationUrl_.empty())
        return;
    std::string error;
    // As the desktop program starts it.
    server_ = server::GameServer::start(
        {.dataDirectory = dataDirectory_ + "/server", .seed = options.seed, .setsAsideDamagedState = true}, &error);
    if (!server_)
        throw std::runtime_error("cannot start the server: " + error);
    // The server reads the clock that Stage installed, so each step ages game and server alike.
    server_->setClock(engine::wallClockSeconds);
    serverInformationUrl_ = server_->informationUrl();
}

Driver::~Driver() = default;

void Driver::launch(std::unique_ptr<engine::Application> delegate)
{
    if (!delegate)
        delegate = std::make_unique<velorn::VnAppDelegate>();
    const host::HostOptions options{.dataDirectory = dataDirectory_, .serverInfoUrl = serverInformationUrl_};
    application_ = std::make_unique<host::Application>(options, std::move(delegate));
    ASSERT_TRUE(application_->launch());
    step();
}

void Driver::type(std::string text)
{
    application_->handle({.kind = Kind::Text, .text = std::move(text)});
    step();
}

void Driver::pressEnter()
{
    application_->handle({.kind = Kind::EditKey, .key = host::InputEvent::Key::Enter});
    step();
}

void Driver::readBalloon()
{
    // The caption adds to the reading time only while it is in sight; the message counts in any
    // case.
    const std::string caption = widgetInSight("tutoCaption") ? textOf("tutoCaption") : "";
    wait(velorn::VnTutorialLayer::readingSeconds(caption + textOf("tutoMessage")));
}

void Driver::turnWheel(engine::Point point, float notches)
{
    application_->handle({.kind = Kind::Wheel, .location = point, .notches = notches});
    step();
}

void Driver::enterBackground()
{
    application_->enterBackground();
}

void Driver::enterForeground()
{
    application_->enterForeground();
}

void Driver::runFrame(float seconds)
{
    if (holdsTime_) {
        // Real time may pass here, but the stage's clock stands still: step() has already added
        // this frame's seconds, so a slow answer costs no game time.
        engine::HttpClient::instance().waitForAnswer();
        application_->javaSide().webView().finishLoading();
        while (velorn::VnAssets::isAnyWorking() || velorn::isFetchingFiles())
            letOtherThreadsWork();
    } else {
        letOtherThreadsWork();
    }
    application_->step(seconds);
}

void Driver::sendTouch(TouchPhase phase, engine::Point point, int finger)
{
    const Kind kind = phase == TouchPhase::Press ? Kind::Press : phase == TouchPhase::Move ? Kind::Move : Kind::Lift;
    application_->handle({kind, point, finger});
}

void Driver::sendBack()
{
    application_->handle({Kind::Back});
}

void inFreshProcess(const std::function<void()>& body)
{
    // fork() copies unwritten stdio buffers, which parent and child would then both print.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An exception must end the child here, not carry it on into the rest of the test.
        [&]() noexcept { body(); }();
        // Failures recorded in the child stay in its own memory, so the exit code has to carry
        // them to the parent.
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Zero means a normal exit with code 0. An exception that escapes the body ends in an abort,
    // which arrives as a signal and reads as "crashed".
    ASSERT_EQ(status, 0) << "The child process " << (WIFSIGNALED(status) ? "crashed" : "failed");
}

} // namespace test

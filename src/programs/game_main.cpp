#include "common/settings.h"
#include "engine/base/diagnostics.h"
#include "game/app/vn_app_delegate.h"
#include "host/application.h"
#include "host/data_directory.h"
#include "host/window.h"
#include "server/game_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <future>

namespace {

int fail(const std::string& reason)
{
    engine::log("ombry-dungeon: " + reason);
    return EXIT_FAILURE;
}

/// A player who started the game from a menu sees no standard error.
int failToStart(const std::string& reason)
{
    host::Window::tellCannotStart(reason);
    return fail(reason);
}

int play(host::HostOptions options, int frameLimit)
{
    std::string error;
    const auto dataDirectory = host::DataDirectory::claim(options.dataDirectory, error);
    if (!dataDirectory)
        return failToStart(error);
    options.dataDirectory = dataDirectory->path();

    // The local server reads its world while the window and its GL driver are being opened.
    std::string serverError;
    std::future<std::unique_ptr<server::GameServer>> startingServer;
    if (options.serverInfoUrl.empty()) {
        startingServer = std::async(std::launch::async, [&] {
            // The player cannot mend a damaged state file: it is set aside, and the game says so at the login.
            return server::GameServer::start(
                {.dataDirectory = options.dataDirectory + "/server", .setsAsideDamagedState = true}, &serverError);
        });
    }

    const auto window = host::Window::open(error);
    const bool runsLocalServer = startingServer.valid();
    std::unique_ptr<server::GameServer> localServer = runsLocalServer ? startingServer.get() : nullptr;
    if (!window)
        return fail(error);
    if (runsLocalServer) {
        if (!localServer)
            return failToStart("cannot start the local server: " + serverError);
        options.serverInfoUrl = localServer->informationUrl();
    }
    host::Application application(options, std::make_unique<velorn::VnAppDelegate>());
    if (!application.launch())
        return fail("the game could not start");
    window->run(application, frameLimit);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    host::HostOptions options{.dataDirectory = host::DataDirectory::defaultPath(), .opensBrowser = true};

    int frameLimit = 0;
    try {
        CLI::App app(
            "Ombry Dungeon, a digging game. The mouse is your finger, the wheel zooms the map, Esc goes back.");
        app.set_version_flag("--version", "Ombry Dungeon " + std::string(common::settings::kVersion));
        app.add_option("--data-dir", options.dataDirectory, "Where your game is saved")
            ->type_name("DIR")
            ->capture_default_str();
        app.add_option("--server", options.serverInfoUrl,
                       "The address of a server's information file; without it, the game runs a server of its own")
            ->type_name("URL");
        // Hidden: for timing the start.
        app.add_option("--frames", frameLimit, "Ends after so many frames")->group("");
        CLI11_PARSE(app, argc, argv);
    } catch (const CLI::Error& error) {
        // Only a mistake in the options above comes here: what a user types is answered by the parse.
        return fail(error.what());
    }

    // A broken connection is an error to show, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    return play(options, frameLimit);
}

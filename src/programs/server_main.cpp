/*
 * Runs the game server until it is told to stop. The main thread parses the options, blocks the
 * stop signals, starts the server and then sleeps in sigwait. No signal handler is involved, so
 * shutting down is ordinary code: main returns and its locals are destroyed.
 */
#include "common/settings.h"
#include "server/game_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

std::string defaultDataDirectory()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/ombry-server";
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working folder.
    return std::string(home ? home : ".") + "/.local/share/ombry-server";
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the options are added, since their help captures these values as defaults.
    server::ServerOptions options{.dataDirectory = defaultDataDirectory(), .port = common::settings::kServerPort};

    try {
        CLI::App app("The game server of Ombry Dungeon.");
        app.set_version_flag("--version", std::string(common::settings::kVersion));
        app.add_option("--port", options.port, "0 takes any free port")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
        app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
        app.add_option("--data-dir", options.dataDirectory, "Where the players' state is kept")->capture_default_str();
        CLI11_PARSE(app, argc, argv);
    } catch (const CLI::Error& error) {
        // Only a mistake in the options above comes here: what a user types is answered by the parse.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }

    // Blocked before any thread starts, so that they all arrive at the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask. One started earlier could take a signal by its default action,
    // which ends the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto server = server::GameServer::start(options, &error);
    if (!server) {
        std::cerr << "Cannot start the server on " << options.dataDirectory << ": " << error << '\n';
        return EXIT_FAILURE;
    }
    // Flushed because the thread sleeps next, and a reader behind a pipe would otherwise wait for
    // the line.
    std::cout << "Listening. To play here: ombry-dungeon --server " << server->informationUrl() << '\n' << std::flush;

    int signal = 0;
    // A signal that came during the start is still pending, and ends the wait at once.
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

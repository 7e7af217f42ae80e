// How long the game takes from its process's start to its first frame on screen, against a bare window with a GL
// context. Both are programs beside this one, started afresh for each iteration; each says on standard output when it
// has shown its first frame, and is then left to end untimed.

#include "ratio.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path besideThisProgram(const std::string& name)
{
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Runs the command, and answers the seconds until it has written its first line, or a negative number when it ended
/// without one.
double secondsToFirstLine(std::vector<std::string> command)
{
    // Off screen, as everywhere in the benchmarks, unless another driver is asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    close(pipeEnds[1]);
    bool sawLine = false;
    for (char letter = 0; started && !sawLine && read(pipeEnds[0], &letter, 1) == 1;)
        sawLine = letter == '\n';
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (started)
        waitpid(child, nullptr, 0);
    return sawLine ? seconds : -1;
}

void timeStarts(benchmark::State& state, const std::vector<std::string>& command)
{
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsToFirstLine(command);
        if (seconds < 0) {
            state.SkipWithError(("it showed no frame: " + command[0]).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void bareWindowStart(benchmark::State& state)
{
    timeStarts(state, {besideThisProgram("ombry-bench-window")});
}

/// A returning player's start: the data directory has been played in once.
void gameStart(benchmark::State& state)
{
    static const fs::path data = [] {
        const fs::path directory = fs::temp_directory_path() / ("ombry-bench-start-" + std::to_string(getpid()));
        fs::create_directories(directory);
        return directory;
    }();
    const std::vector<std::string> command{besideThisProgram("ombry-dungeon"), "--data-dir", data, "--frames", "1"};
    static const bool played = secondsToFirstLine(command) >= 0;
    if (!played) {
        state.SkipWithError("the game did not start");
        return;
    }
    timeStarts(state, command);
}

BENCHMARK(bareWindowStart)->UseManualTime()->Iterations(4)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(gameStart)->UseManualTime()->Iterations(4)->Repetitions(5)->Unit(benchmark::kMillisecond);

const bench::Ratio kStart("The start to the first frame / a bare window with a GL context", "gameStart",
                          "bareWindowStart", 3);

} // namespace

/*
 * Runs the packer from the command line. The options start from defaults taken from the
 * environment and the machine, the parse overwrites them, and one call then either packs the
 * content or draws a contact sheet. Errors come back in the result and decide the exit code.
 */
#include "packer/pack_writer.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

std::string defaultCacheDirectory()
{
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::string(cache) + "/ombry-pack";
    const char* home = std::getenv("HOME");
    return home ? std::string(home) + "/.cache/ombry-pack" : "";
}

} // namespace

int main(int argc, char** argv)
{
    // Filled before the parse, because the help text captures the cache folder's default from
    // here.
    packer::PackOptions options{.cacheDirectory = defaultCacheDirectory(), .jobs = std::thread::hardware_concurrency()};

    std::vector<std::string> shown;
    try {
        CLI::App app("Turns the game's content into the files that the game and its server read.");
        app.add_option("content", options.contentDirectory, "The content folder")
            ->required()
            ->check(CLI::ExistingDirectory);
        app.add_option("output", options.outputDirectory, "The folder to bring up to date")->required();
        app.add_option("--cache", options.cacheDirectory, "Where finished pictures and sounds are kept")
            ->capture_default_str();
        // The variable counts only when the option is not on the command line.
        app.add_option("-j,--jobs", options.jobs, "Threads")->envname("OMBRY_JOBS");
        app.add_option("--show", shown,
                       "Pack nothing: draw the pictures with these texts in their names into the output PNG");
        // The macro returns from main by itself after --help or a mistyped option.
        CLI11_PARSE(app, argc, argv);
    } catch (const CLI::Error& error) {
        // Only a mistake in the options above comes here: what a user types is answered by the parse.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }

    // With --show, the second argument names a picture, not a folder.
    const packer::PackResult result =
        shown.empty() ? packer::writePack(options)
                      : packer::writeContactSheet(options.contentDirectory, shown, options.outputDirectory);
    for (const std::string& error : result.errors)
        std::cerr << "error: " << error << '\n';
    // A run that changed nothing prints nothing.
    if (result.errors.empty() && result.written + result.removed > 0)
        std::cout << result.written << " files packed, " << result.removed << " removed\n";
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

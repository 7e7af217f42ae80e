/*
 * Checks how names become content: through search paths, hooks and the package, and how writes and
 * settings survive damage. Files is a singleton, so each case sets its paths or hooks on the
 * shared instance before reading. Expected misses are announced before the read that causes them.
 */
#include "driver/stage_test.h"
#include "engine/base/value.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"

#include <filesystem>

namespace engine {
namespace {

using namespace std::string_literals;
using EngineFiles = test::StageTest;

TEST_F(EngineFiles, ASearchPathHidesThePackageButNotFromTheExistenceTest)
{
    const test::TemporaryDirectory downloads;
    addFile("both", "packaged");
    downloads.write("both", "down\0loaded"s);
    const std::string onlyDownloaded = downloads.write("only", "x");
    Files& files = Files::instance();
    files.setSearchPaths({downloads.path() + "/"});

    EXPECT_EQ(files.read("both"), "down\0loaded"s);
    // read() goes through the search paths, but exists() doesn't: a file that is just downloaded
    // is found by its full path alone.
    EXPECT_FALSE(files.exists("only"));
    EXPECT_TRUE(files.exists(onlyDownloaded));
    expectMiss("file: absent");
    EXPECT_EQ(files.read("absent"), std::nullopt);
}

TEST_F(EngineFiles, HooksRenameAndDecode)
{
    addFile("real", "[1]");
    addFile("damaged", "");
    addFile("prose", "words");
    Files& files = Files::instance();
    files.setHooks({.rename = [](std::string_view name) { return name == "alias" ? "real" : ""; },
                    .decode =
                        [](std::string_view, const std::string& stored) {
                            return stored.empty() ? std::nullopt : std::optional('[' + stored + ']');
                        }});

    // Decoding wraps the stored text in brackets, so "[1]" becomes "[[1]]" and takes two steps to
    // reach the 1. The text "[words]" is decoded but isn't JSON, and ends as a miss like a refusal
    // by the hook.
    EXPECT_EQ(files.readJson("alias").at(0).at(0).integer(), 1);
    for (const std::string name : {"damaged", "prose"}) {
        expectMiss("unreadable: " + name);
        EXPECT_TRUE(files.readJson(name).isNone());
    }
}

TEST_F(EngineFiles, AFailedWriteKeepsTheOldContent)
{
    const std::string path = Files::instance().writablePath() + "/save";
    ASSERT_TRUE(writeBytesAtomically(path, "old"));
    // New content goes to a ".new" file first. Linux lets /dev/full be opened but fails writes to
    // it as if the disk were full, so the link makes the write fail before the old file is
    // replaced.
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_FALSE(writeBytesAtomically(path, "new"));
    EXPECT_EQ(readBytes(path), "old");
}

TEST_F(EngineFiles, SettingsAreKeptAndSurviveADamagedStore)
{
    // An XML file broken off in its first tag; the store must start out blank and still accept
    // values.
    writeBytesAtomically(Files::instance().writablePath() + "/settings.xml", "<sett");
    EXPECT_EQ(settings_store::get("a"), "");
    settings_store::set("a", "first");
    // Quotes, angle brackets and line breaks have a meaning in XML and must come back unchanged.
    settings_store::set("b", "<\"two\nlines\">");
    settings_store::set("a", "second");
    EXPECT_EQ(settings_store::get("a"), "second");
    EXPECT_EQ(settings_store::get("b"), "<\"two\nlines\">");
}

} // namespace
} // namespace engine

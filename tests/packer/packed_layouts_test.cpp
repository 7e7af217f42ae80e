/*
 * Loads every layout of the built pack through the engine's file layer and draws it for one step.
 * The scene is emptied after each one, and the trace names the layout in any failure.
 */
#include "common/pack_directory.h"
#include "common/stored_file.h"
#include "driver/stage_test.h"
#include "engine/base/value.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/widget.h"
#include "engine/io/files.h"

namespace test {

using namespace engine;
using PackerOutput = StageTest;

TEST_F(PackerOutput, EveryLayoutLoadsAndDrawsWithoutAMiss)
{
    Files& files = Files::instance();
    files.setRoots(common::packDirectory() / "app", files.writablePath());
    files.setHooks({.decode = [](std::string_view path, std::string stored) {
        return common::isResourceName(path) ? common::decodeResource(stored) : std::optional(std::move(stored));
    }});

    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files.packagePath())) {
        const std::string path = entry.path();
        // The suffix is checked first, so only .qvs files are parsed; one without a root is no
        // layout.
        if (!path.ends_with(".qvs") || files.readJson(path)["root"].isNone())
            continue;
        SCOPED_TRACE(path);
        scene().addChild(gui::loadLayout(path));
        step();
        scene().removeAllChildren();
        ++count;
    }
    // Without this, a pack that has no layouts would pass.
    EXPECT_GT(count, 0);
}

} // namespace test

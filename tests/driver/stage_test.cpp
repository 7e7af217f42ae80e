/*
 * Builds the stage that engine tests start on, and writes the pictures they ask for into its
 * package. The roots are set before the scene runs, and one frame passes before the test body
 * starts.
 */
#include "driver/stage_test.h"

#include "common/settings.h"
#include "engine/io/files.h"

#include <filesystem>

namespace test {

using namespace engine;

StageTest::StageTest() : scene_(make<Scene>())
{
    std::filesystem::create_symlink(common::settings::kFontFile, package_.prepare(kFont));
    std::filesystem::create_symlink(common::settings::kSymbolFontFile, package_.prepare("fonts/symbols.ttf"));
    Files::instance().setRoots(package_.path(), writable_.path());
    Director::instance().runScene(scene_);
    step();
}

void StageTest::addPicture(std::string_view name, const Image& image) const
{
    // A failed save ends this helper, not the calling test.
    ASSERT_TRUE(image.savePng(package_.prepare(name)));
}

void StageTest::addPicture(std::string_view name, int width, int height, Color color) const
{
    addPicture(name, Image::filled(width, height, color));
}

} // namespace test

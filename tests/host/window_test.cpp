/*
 * Checks the host's window geometry, frame pacing and data directory claim. The geometry and
 * pacing tests are plain calculation on sizes and clock times they pass in, so they need no real
 * window and never sleep. The directory test does touch the disk, inside a temporary directory.
 */
#include "driver/stage.h"
#include "driver/temporary_directory.h"
#include "host/data_directory.h"
#include "host/frame_pacer.h"
#include "host/letterbox.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using testing::HasSubstr;

TEST(HostWindow, TheGameKeepsItsShapeAndThePointerFollowsIt)
{
    EXPECT_EQ(letterbox({1000, 640}), (Rect{320, 0, 360, 640}));
    EXPECT_EQ(letterbox({360, 1000}), (Rect{0, 180, 360, 640}));
    // Window y runs down while design y runs up, so the picture's top left corner maps to y 1280.
    // At scale 640 / 1280 = 0.5 the side bars are (1000 - 360) / 2 = 320 wide.
    EXPECT_EQ(designPointAt({320, 0}, {1000, 640}), (Point{0, 1280}));
    EXPECT_EQ(designPointAt({360, 820}, {360, 1000}), (Point{720, 0}));
    EXPECT_LT(designPointAt({100, 300}, {1000, 640}).x, 0);

    EXPECT_EQ(openingSize({1920, 1080}), (Size{547, 972}));
    EXPECT_EQ(openingSize({3840, 2160}), (Size{720, 1280}));
}

TEST(HostWindow, FramesStartAtOnceThenKeepTheirPaceThroughJitterAndDoNotRushAfterAStall)
{
    using std::chrono::milliseconds;
    struct Case {
        int askedAt;
        int startsAt;
        float seconds;
    };
    constexpr float kInterval = 0.125f;
    const FramePacer::Clock::time_point zero;
    FramePacer pacer;
    // One pacer serves all cases, so their order matters. A request at 280 still gets slot 250,
    // but one at 2375, long after slot 375, starts at once and reports the 2 seconds between.
    for (const auto& [askedAt, startsAt, seconds] :
         {Case{0, 0, kInterval}, Case{10, 125, kInterval}, Case{280, 250, kInterval}, Case{300, 375, kInterval},
          Case{2375, 2375, 2}, Case{2380, 2500, kInterval}}) {
        const FramePacer::Frame frame = pacer.next(zero + milliseconds(askedAt), kInterval);
        EXPECT_EQ(std::chrono::round<milliseconds>(frame.start - zero).count(), startsAt);
        EXPECT_FLOAT_EQ(frame.seconds, seconds);
    }
}

TEST(HostDataDirectory, OnlyOneInstanceHasItAndAnUnusableOneIsRefused)
{
    const test::TemporaryDirectory home;
    const std::string path = home.path() + "/new/place";
    std::string error;
    auto first = DataDirectory::claim(path + "/", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->path(), path);

    EXPECT_FALSE(DataDirectory::claim(path, error));
    EXPECT_THAT(error, HasSubstr("another game is playing with it"));
    first.reset();
    EXPECT_TRUE(DataDirectory::claim(path, error));

    EXPECT_FALSE(DataDirectory::claim(home.write("file", "") + "/below", error));
    EXPECT_THAT(error, HasSubstr("file/below"));
}

} // namespace
} // namespace host

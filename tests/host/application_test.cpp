/*
 * Runs the host application with a tiny game that writes each touch, key and life-cycle event it
 * receives into one string. The driver launches it and plays the part of the user, and the cases
 * then compare that string, so they check the order of events as well as their number. The last
 * case launches the game in separate processes to look at what outlives a run.
 */
#include "driver/driver.h"
#include "engine/gui/scroll_view.h"
#include "engine/io/settings_store.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "server/game_server.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace engine;

/// Notes what reaches the game.
struct Recorder : Layer {
    bool touchBegan(const Touch& /*touch*/) override
    {
        // Each note ends in a space, so a run of events reads as a list of words.
        heard += "began ";
        // Claims the touch, so that its end or cancellation is reported here too.
        return true;
    }
    void touchEnded(const Touch& /*touch*/) override { heard += "ended "; }
    void touchCancelled(const Touch& /*touch*/) override { heard += "cancelled "; }
    void keyBackClicked() override { heard += "back "; }

    std::string heard;
};

struct RecordingDelegate : engine::Application {
    bool applicationDidFinishLaunching() override
    {
        recorder = make<Recorder>();
        recorder->setTouchMode(TouchMode::OneByOne);
        recorder->setTouchPriority(1);
        recorder->setTouchEnabled(true);
        recorder->setKeysEnabled(true);
        auto* scene = make<Scene>();
        scene->addChild(recorder);
        Director::instance().runScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { recorder->heard += "background "; }
    void applicationWillEnterForeground() override { recorder->heard += "foreground "; }

    // Not owned: the running scene holds the layer as its child.
    Recorder* recorder = nullptr;
};

class HostApplication : public testing::Test, public test::Driver {
protected:
    // Launches before the test body runs, since recorder() dereferences the layer it finds on the
    // screen.
    HostApplication() { launch(std::make_unique<RecordingDelegate>()); }

    Recorder& recorder() const { return *shown<Recorder>(); }
};

// Entering either state twice is heard once. The finger that was down is cancelled before the game
// learns of the background, and the lift and back press made there are dropped, not saved up for
// the return.
TEST_F(HostApplication, TheBackgroundCancelsTouchesAndHoldsFramesAndInput)
{
    press({100, 100});
    enterBackground();
    enterBackground();
    const auto frames = Director::instance().frameCount();
    lift({100, 100});
    pressBack();
    EXPECT_EQ(Director::instance().frameCount(), frames);

    enterForeground();
    enterForeground();
    tap({100, 100});
    pressBack();
    EXPECT_EQ(recorder().heard, "began cancelled background foreground began ended back ");
}

TEST_F(HostApplication, TheWheelPinchesOnlyWhereSomethingZoomsAndNeverTaps)
{
    turnWheel({360, 640}, 1);
    EXPECT_EQ(recorder().heard, "");

    auto* view = makeInitialised<ScrollView>(&ScrollView::initWithViewSize, Size{720, 1280}, nullptr);
    view->setMaxScale(4);
    recorder().addChild(view);
    // Two steps up bring the view to about 1.32, and the two steps down further on bring it back
    // to 1. No touch may remain in the view afterwards.
    turnWheel({5, 640}, 2);
    wait(1);
    EXPECT_NEAR(view->zoomScale(), 1.32, 0.01);
    turnWheel({360, 640}, -2);
    wait(1);
    EXPECT_NEAR(view->zoomScale(), 1, 0.01);
    EXPECT_EQ(view->touchCount(), 0);
    // Looks for "ended" alone, so a touch that began and was then cancelled would still pass.
    EXPECT_EQ(recorder().heard.find("ended"), std::string::npos);
}

TEST_F(HostApplication, NoFramePassesWhileAnAnswerIsOnItsWay)
{
    const auto request = makeRef<HttpRequest>();
    request->url = server().informationUrl();
    int status = 0;
    request->onResponse = [&](const HttpResponse& response) { status = response.status; };
    HttpClient::instance().send(*request);
    // A single step has to be enough: it must not finish until the answer has arrived and the
    // callback has run.
    step();
    EXPECT_EQ(status, 200);
}

// Uses a fresh process for each launch, so singletons cannot carry the value over and only the
// data directory can. The directory belongs to the outer process and therefore outlives both.
TEST(HostRestart, TheGameStartsAgainOnTheSameData)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        test::Driver game({.dataDirectory = data.path()});
        game.launch();
        ASSERT_TRUE(settings_store::set("left", "behind"));
    });
    test::inFreshProcess([&] {
        test::Driver game({.dataDirectory = data.path()});
        game.launch();
        EXPECT_TRUE(Director::instance().runningScene());
        EXPECT_EQ(settings_store::get("left"), "behind");
    });
}

} // namespace
} // namespace host

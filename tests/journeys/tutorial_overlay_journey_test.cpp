/*
 * Takes tutorial balloons through their pages by touch, and checks when a page turns, what the
 * delegate hears and that each text fits. The reading time of a page has to pass before a tap
 * counts, so the tests wait for it or call readBalloon first.
 */
#include "driver/hub_game.h"
#include "engine/gui/label.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is the balloon's delegate itself and writes down what it hears in order, so a test
// can check the whole sequence of reports at once.
class TutorialOverlayJourney : public testing::Test, public VnTutorialLayerDelegate {
protected:
    static constexpr engine::Point kAnywhere{500, 900};

    void closeTutorial() override { heard.emplace_back("closed"); }
    void stepPage(int page) override { heard.push_back("page " + std::to_string(page)); }

    test::HubGame game;
    std::vector<std::string> heard;
};

TEST_F(TutorialOverlayJourney, TheBalloonPagesClosesAndIsReportedAsRead)
{
    constexpr int kEndlessShaft = 38;
    game.request(VnAPI::TutorialList, VnEntityId::Tutorial);
    game.addHeader("Bottomless Well");
    VnTutorialLayer* balloon = VnTutorialLayer::startOn(game.screen(), this, kEndlessShaft);
    game.tapWidget("tutorialPanel");
    game.wait(1.1f);
    EXPECT_TRUE(game.shows(message("TUTO_INFINITY_DUNGEON_CAPTION")));
    EXPECT_THAT(heard, IsEmpty());
    game.screenshot("hub/tutorial");

    // A page is read before a tap turns it: the longer its text, the longer it stays.
    const std::string text = message("TUTO_INFINITY_DUNGEON_CAPTION") + message("TUTO_INFINITY_DUNGEON");
    // The time grows with the text between two bounds: two letters give the least, 1.5 seconds,
    // and 500 letters give the most, 4 seconds.
    const float reading = VnTutorialLayer::readingSeconds(text);
    EXPECT_GT(reading, 1.5f);
    EXPECT_FLOAT_EQ(VnTutorialLayer::readingSeconds("OK"), 1.5f);
    EXPECT_FLOAT_EQ(VnTutorialLayer::readingSeconds(std::string(500, 'a')), 4);
    game.tap(kAnywhere);
    // Neither tap turns the page. The second comes 0.2 seconds short of the reading time, and the
    // wait after the checks makes up the rest.
    game.wait(reading - 0.2f);
    game.tap(kAnywhere);
    EXPECT_EQ(game.textOf("tutoMessage"), message("TUTO_INFINITY_DUNGEON"));
    EXPECT_THAT(heard, IsEmpty());
    game.wait(0.2f);

    // The screen behind hears nothing, and the page turns as the finger comes down.
    const engine::Point back = game.widgetInSight("backButton")->worldPosition();
    // Pressed exactly over the back button, to show that the balloon takes the touch; the count of
    // back presses is still 0 at the end.
    game.press(back);
    EXPECT_EQ(game.textOf("tutoMessage"), message("TUTO_INFINITY_DUNGEON_P2"));
    EXPECT_FALSE(game.shows(message("TUTO_INFINITY_DUNGEON_CAPTION")));
    game.lift(back);
    // The new page has just appeared and is not read yet, so this tap adds no report.
    game.tap(kAnywhere);
    EXPECT_THAT(heard, ElementsAre("page 1"));
    // The first round turns to page 2. The second one dismisses the last page, whose closing is
    // reported after the wait below and not at the tap.
    for (int page = 2; page <= 3; ++page) {
        game.readBalloon();
        game.tap(kAnywhere);
    }
    EXPECT_THAT(heard, ElementsAre("page 1", "page 2"));
    game.wait(1.1f);
    EXPECT_THAT(heard, ElementsAre("page 1", "page 2", "closed"));
    EXPECT_EQ(game.screen().backPresses, 0);
    game.tap(back);
    EXPECT_EQ(game.screen().backPresses, 1);

    balloon->completeSoloTutorial();
    game.awaitAnswers();
    // The list is requested again after the answers are in, so that the finished mark comes from
    // the server.
    game.request(VnAPI::TutorialList, VnEntityId::Tutorial);
    EXPECT_TRUE(game.view().entity<VnTutorialEntity>().isFinishedSoloTutorial(kEndlessShaft));
}

// A key without a text is a miss, which fails the test by itself.
TEST_F(TutorialOverlayJourney, EveryPageHasATextThatFitsItsBalloon)
{
    int pages = 0;
    for (int script = 1; script <= 38; ++script) {
        VnTutorialLayer::startOn(game.screen(), this, script);
        game.wait(1.1f);
        while (const auto* text = dynamic_cast<gui::Label*>(game.widgetInSight("tutoMessage"))) {
            // A text that is too long shrinks; in a tall box it shows what it would need.
            auto* tall = static_cast<gui::Label*>(text->clone());
            // The copy keeps the width, so its lines break at the same places and its height can
            // be compared with the real box.
            tall->setSize({text->size().width, 1000});
            EXPECT_LE(tall->textSize().height, text->size().height) << text->text();
            ++pages;
            // The number in the name is the running total of pages, so a page added to an earlier
            // script renames the later pictures.
            if (script == 8 || script == 9 || script == 13 || script == 16 || script == 17)
                game.screenshot(formatText("hub/tutorial_%02d_%d", script, pages));
            game.readBalloon();
            game.tap(kAnywhere);
        }
    }
    // Guards against a balloon that never shows its text: the loop would then end at once and
    // check nothing.
    EXPECT_EQ(pages, 48);
}

} // namespace
} // namespace velorn

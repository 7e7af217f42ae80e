/*
 * Runs whole digs through the game driver and checks how they scroll, pause, end, resume and fail
 * to start. Most tests start a dig, bring it into a certain state through the dig system, the
 * party or the stage, let frames pass, and then compare depth, life or visible text. Whether a dig
 * is running is judged in two ways: by the layer's isPlaying() and by the depth that the camera
 * gains over a number of frames.
 */
#include "driver/dig_bot.h"
#include "engine/gui/widget.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_inventory.h"
#include "game/scene/dig/vn_dig_scene_view.h"
#include "game/scene/map/vn_map_scene_controller.h"

namespace velorn {
namespace {

using test::DigBot;

class DigPlayLayer : public testing::Test, public test::DigGame {
protected:
    // The gain in depth over so many frames: 0 while paused, and comparable between calls that use
    // the same count.
    float scrollOver(int frames)
    {
        const float before = system().getDepth();
        step(frames);
        return system().getDepth() - before;
    }
};

TEST_F(DigPlayLayer, ALongFrameIsNotCaughtUpAndAHeldFingerHurriesTheScroll)
{
    start();
    const int steps = stage().stepCount();
    runFrame(2);
    EXPECT_LE(stage().stepCount() - steps, 2);
    // The count still starts before the long frame, which gave at most 2 steps, so at least 14 of
    // the 16 belong to this quarter of a second. A short delay is caught up, a long one is not.
    runFrame(0.25f);
    EXPECT_GE(stage().stepCount() - steps, 16);

    const float plain = scrollOver(10);
    press({360, 900});
    // Holding works with a delay: the first 10 frames under the finger scroll as before, and after
    // 30 the speed is threefold.
    EXPECT_NEAR(scrollOver(10), plain, 0.001);
    step(20);
    EXPECT_NEAR(scrollOver(10), 3 * plain, 0.001);
    lift({360, 900});
    EXPECT_NEAR(scrollOver(10), plain, 0.001);
}

TEST_F(DigPlayLayer, PausesByItsButtonTheBackKeyAndTheBackground)
{
    start();
    const std::vector<std::function<void()>> ways{[this] { tap(*widgetInSight("LABEL_PAUSE")); },
                                                  [this] { pressBack(); },
                                                  [this] {
                                                      enterBackground();
                                                      enterForeground();
                                                  }};
    for (const auto& pause : ways) {
        pause();
        EXPECT_EQ(scrollOver(30), 0);
        EXPECT_TRUE(shown<VnDigSceneLayer_inventory>());
        // The back key resumes whichever way the dig was paused, so in the second way the same key
        // does both.
        pressBack();
        EXPECT_GT(scrollOver(5), 0);
    }
}

TEST_F(DigPlayLayer, TheCameraEndsADigAndAContinueResumesIt)
{
    start();
    ASSERT_TRUE(DigBot(*this).digTo(12));
    // Leaves the party a single point of life, which the dig into the row painted below the leader
    // then uses up.
    party().force_damage(system().getLife() - 1, DamageKind::Plain);
    paint(leader().y + 1, {"#######"});
    wait(1);
    tapCell(leader() + Cell{0, 1});
    wait(1);
    EXPECT_EQ(system().getLife(), 0);
    EXPECT_FALSE(party().canAction());
    // Running out of life stops the party but not the scroll. The dig is over only later, once the
    // camera has moved on.
    EXPECT_TRUE(layer().isPlaying());
    screenshot("dig/fallen");

    ASSERT_TRUE(waitUntil([] { return !layer().isPlaying(); }));
    ASSERT_TRUE(waitUntil([this] { return textOf("LABEL_RECORD") == std::to_string(depth()) + " m"; }, 3));
    screenshot("dig/record");
    ASSERT_TRUE(waitUntil([this] { return isGameOver(); }, 2));

    // Set before respawnLife(), which takes the new life from it. The layer is respawned last,
    // when the party has life to go on with.
    system().continueLife = dig_system::kFull;
    system().respawnLife();
    layer().respawnDungeon();
    EXPECT_GT(scrollOver(5), 0);
    EXPECT_TRUE(party().canAction());
    party().force_damage(5, DamageKind::Plain);
    // Right after a continue the party is shielded: the 5 points of damage take nothing from the
    // full life.
    EXPECT_EQ(system().getLife(), system().deck.getLifeMax());
}

TEST_F(DigPlayLayer, AMissedRescueDoesNotResumeALostDig)
{
    start();
    // The victim scrolls away shortly before the party does.
    system().rescue.setVictim(77, 1, 1, "");
    system().setDigDepth(3);
    ASSERT_TRUE(waitUntil([] { return !layer().isPlaying(); }));
    // A depth of -1 marks a victim that can no longer be rescued.
    EXPECT_EQ(system().rescue.victims[0].depth, -1);
    // Checked after each single frame, because play that resumed for a moment and stopped again
    // would escape one check at the end.
    for (int frame = 0; frame < 130; ++frame) {
        step();
        ASSERT_FALSE(layer().isPlaying());
    }
}

TEST_F(DigPlayLayer, WordsBonusMissions)
{
    start();
    system().setDigDepth(30);
    const auto wording = [](SubMissonKind kind, int id, int target) {
        std::string line1;
        std::string line2;
        const bool done =
            dynamic_cast<VnDigSceneView&>(BareGame::view()).checkSubMission(line1, line2, kind, id, target);
        return line1 + line2 + (done ? " (done)" : "");
    };
    EXPECT_EQ(wording(SubMissonKind::Block, 1, 25), "Earth: 25 to break");
    EXPECT_EQ(wording(SubMissonKind::Item, 10001, 8), "Copper: 8 to collect");
    // Reaching the target exactly is enough: the depth was set to 30 and 30 is asked for.
    EXPECT_EQ(wording(SubMissonKind::Depth, 0, 30), "30 m down: dig that far (done)");
    // A kind that the view does not know gives no words and does not count as done.
    EXPECT_EQ(wording(static_cast<SubMissonKind>(6), 0, 0), "");
}

TEST_F(DigPlayLayer, ADigThatCannotStartLeadsBackToTheMap)
{
    using Kind = server::Fault::Kind;
    // One start is refused with an error code, the other is answered with a body that holds
    // nothing. Both must lead to the same message.
    for (const server::Fault& fault : {server::Fault{Kind::ErrorCode, 500, "", "dungeon/start"},
                                       server::Fault{Kind::Body, 0, "{}", "dungeon/start"}}) {
        prepare({});
        server().inject(fault);
        goTo<VnDigSceneController>();
        ASSERT_TRUE(waitUntil([this] { return shows("cannot be entered"); }, 5));
        // Gives the dialog time to settle before its button is tapped.
        wait(1.5f);
        tapWidget("yesButton");
        ASSERT_TRUE(waitUntil([] { return dynamic_cast<VnMapSceneController*>(&controller()) != nullptr; }, 5));
        wait(1);
        EXPECT_EQ(VnAudioController::getInstance().currentMusic(), VnBgmId::Map) << "the dig left the map's music on";
        // Leaves the map again, so that the second fault does not begin on the scene that the
        // first one ended on.
        goTo<VnSkeletonSceneController>();
    }
}

} // namespace
} // namespace velorn

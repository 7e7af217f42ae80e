/*
 * Plays story scripts through the demo player as a user would, and checks the script interpreter
 * and the text layout on their own. A script is written encoded into a temporary folder, the
 * player is created, registered with the view and begun, and the fixture, being its delegate,
 * counts how often a demo ends. From there the tests alternate between letting frames run and
 * tapping or dragging, because text appears and pictures change only as time passes. What a test
 * sees is read back from the node tree, either as visible text or as positions, colours and
 * children.
 */
#include "common/stored_file.h"
#include "driver/bare_game.h"
#include "engine/io/files.h"
#include "engine/render/color_layer.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/scene/demo/demo_message_area.h"
#include "game/scene/demo/vn_layer_demo.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

class StoryTest : public testing::Test, public test::BareGame, public VnLayerDemoDelegate {
protected:
    static constexpr engine::Point kAnywhere{360, 300};

    // Members are built before this body runs, so the folder already exists when its path goes to
    // the shared Files instance.
    StoryTest() { engine::Files::instance().setSearchPaths({scripts_.path()}); }

    void write(const std::string& name, std::string_view text)
    {
        // A text that cannot be encoded ends up as an empty file, so the failure surfaces in the
        // expectations of the test and not here.
        scripts_.write("demo/script/" + name + ".qvc", common::encodeResource(text).value_or(""));
    }

    VnLayerDemo& play(const std::string& name, bool showNarrator = true)
    {
        VnLayerDemo* player = VnLayerDemo::create();
        // Set before begin(), because a script that is missing reports its end from within that
        // call: the skipping test counts it straight after play().
        player->setDelegate(this);
        view().registerDemoLayer(player);
        player->begin(name, VnLayerDemo::NEXT_SCENE::Stay, &view(), showNarrator);
        return *player;
    }

    void onDemoFinished() override { ++finishes; }

    int finishes = 0;

private:
    test::TemporaryDirectory scripts_;
};

TEST_F(StoryTest, TheInterpreterHandsOnOnlyTheWordsThatItsFlowReaches)
{
    write("other", "#if F01 = 7 { kept } #END never");
    // Some cases traced: F03 starts at 5, so the first block is skipped with the block nested in
    // it, and #DEC brings it to 4, which lets d through. A #GOTO back to a label already passed is
    // not followed, while the one ahead jumps over c. F01 keeps its 7 across #CHANGE, which is why
    // the other script says "kept". A script that changes to itself ends instead of running for
    // ever.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a,(b); // c\n \"d, e;\" f", "a b \"d, e;\" f "},
        {"#MOV F03 5 #if F03 < 5 { a { b } c } #DEC F03 #if F03 < 5 { d }", "d "},
        {"#ADD F01 3 #SUB 1 1 #INC F01 #if F01 ! 3 { a } #if F01 > R1 { b }", "b "},
        {"back: a #GOTO back b #GOTO on c on: d", "a b d "},
        {"#MOV F01 7 #CHANGE other never", "kept "},
        {"a #WAIT 2 b", "a ...b "},
        {"#MOV F99 1 #if F99 = R0 { a } #if 1 = 2 { unclosed", "a "},
        {"#CHANGE case", ""},
    };
    for (const auto& [text, expected] : cases) {
        write("case", text);
        Script script;
        ASSERT_TRUE(script.load("case"));
        std::string heard;
        std::string word;
        // Words are joined with a space and each other step leaves a dot, so "#WAIT 2" shows up as
        // three dots between a and b.
        for (Script::Step step{}; (step = script.Decode(word)) != Script::Step::Ended;)
            heard += step == Script::Step::Word ? word + ' ' : ".";
        EXPECT_EQ(heard, expected) << text;
        // The end is lasting: decoding once more must neither start over nor hand out a word.
        EXPECT_EQ(script.Decode(word), Script::Step::Ended) << text;
    }
}

TEST_F(StoryTest, WideLettersFillCellsAndLatinWordsStayWhole)
{
    // Letter 0 is the bracket, which is pulled out to the left of the margin. Letters 1 to 17 fill
    // the line, 18 is the full stop that still stays on it, and 19 is the first of the next line.
    // The marks / and %1 then bring the third line and the red of the last letter.
    const DemoText wide("「あいうえおかきくけこさしすせそたち。つ/%1て");
    EXPECT_EQ(wide.letters.front().x, -36);
    EXPECT_EQ(wide.letters[18].line, 0) << "a full stop hangs over the edge";
    EXPECT_EQ(wide.letters[19].line, 1);
    EXPECT_TRUE(wide.letters.back().red);
    EXPECT_EQ(wide.lineCount, 3);

    // Letters 0 to 11 are the first word and 12 is the space, so 13 is the W. The second word does
    // not fit behind the first and moves down whole, starting at x 0.
    const DemoText latin("Mmmmmmmmmmmm\u00A0Wwwwwwwwwwww");
    EXPECT_EQ(latin.letters[13].line, 1);
    EXPECT_EQ(latin.letters[13].x, 0);
}

TEST_F(StoryTest, ATapCompletesThenAdvancesAndADragOpensTheBacklog)
{
    // Some music has to be playing beforehand, so that the last check can tell that a finished
    // demo gives back what it found.
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Map);
    write("talk", "BGM 10 >info Hidden >Ann FirstOfManyLetters Second MES_CLEAR Third #END");
    play("talk", false);
    // Five frames are too few to write out the first word, so the tap that follows completes it
    // and does not yet move on.
    step(5);
    tap(kAnywhere);
    EXPECT_TRUE(shows("FirstOfManyLetters"));
    EXPECT_FALSE(shows("Hidden"));
    for (const char* next : {"Second", "Third"}) {
        tap(kAnywhere);
        ASSERT_TRUE(waitUntil([&] { return shows(next); }));
    }
    EXPECT_FALSE(shows("Second"));

    // MES_CLEAR took "Second" off the screen, but the backlog still holds it.
    drag({360, 100}, {360, 900});
    EXPECT_TRUE(shows("Second"));
    tap(kAnywhere);
    EXPECT_FALSE(shows("Second"));
    EXPECT_EQ(finishes, 0) << "that tap only closed the backlog";

    tap(kAnywhere);
    step(2);
    EXPECT_EQ(finishes, 1);
    // The view lets go of the layer when the demo ends, which other tests use as the sign that a
    // story is over.
    EXPECT_EQ(view().getDemoLayer(), nullptr);
    EXPECT_EQ(VnAudioController::getInstance().currentMusic(), VnBgmId::Map);
}

TEST_F(StoryTest, TheBacklogRebuildsEachWindowInItsOwnInkAndClosesAtTheFoot)
{
    write("talk", "LINE 500 Unannounced >Ann Two Three Four Five Six Seven #END");
    play("talk");
    for (const char* next : {"Two", "Three", "Four", "Five", "Six", "Seven"}) {
        // A second is enough for the word to be written out, so the one tap after it advances
        // instead of completing.
        wait(1);
        tap(kAnywhere);
        ASSERT_TRUE(waitUntil([&] { return shows(next); })) << next;
    }
    wait(1);
    ASSERT_FALSE(shows("Unannounced"));
    const auto* area = shown<DemoMessageArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->position().y, 100);

    // The first window gave up its letters on the way down; back in sight, a speech without a speaker is still speech.
    drag({360, 100}, {360, 900});
    const engine::Node* first = findText("Unannounced");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->color(), (engine::Color{80, 40, 8}));
    const float opened = area->position().y;
    press(kAnywhere);
    moveTo(kAnywhere + engine::Point{0, 20});
    EXPECT_NE(area->position().y, opened) << "an open backlog follows the finger before the longer drag";
    lift(kAnywhere + engine::Point{0, 20});
    EXPECT_EQ(area->position().y, 0) << "so short a drag closes it, as a tap does";
    EXPECT_EQ(finishes, 0);
}

TEST_F(StoryTest, AFadeCoversTheFrameItStartsInAndACleanPageHasNoBacklog)
{
    write("talk", "FADE_IN >Ann One Two Three CLEAR Four #END");
    VnLayerDemo& player = play("talk");
    const engine::Node* cover = nullptr;
    // Keeps the last colour layer among the player's children, or null if there is none.
    for (const engine::Ref<engine::Node>& child : player.children())
        cover = dynamic_cast<const engine::ColorLayer*>(child.get()) ? child.get() : cover;
    ASSERT_NE(cover, nullptr);
    step(2);
    EXPECT_EQ(cover->opacity(), engine::kOpaque) << "no frame of the scene shows before the fade";
    // From -140 a width of 1000 reaches to 860, so the cover is centred on x 360.
    EXPECT_EQ(cover->bounds(), (engine::Rect{-140, 0, 1000, 1280})) << "the sides of a wide window are covered too";

    for (const char* next : {"Two", "Three", "Four"}) {
        wait(1);
        tap(kAnywhere);
        ASSERT_TRUE(waitUntil([&] { return shows(next); })) << next;
    }
    // The windows before the clean page are gone, and so is the room that they took.
    drag({360, 100}, {360, 900});
    wait(1);
    EXPECT_LT(shown<DemoMessageArea>()->position().y, 300) << "about the room of one window";
    EXPECT_TRUE(shows("Four"));
}

TEST_F(StoryTest, PicturesChangedInQuickSuccessionLeaveNothingBehind)
{
    // Nothing waits between the pictures, so a change can start before the last one has ended. The
    // WAIT before "Done" gives them all time to settle before the children are counted.
    write("quick", "BG desk BG shaft BG village CHR 0 tamsin CHR 0 granite CHR 0 tamsin CHR 0 absent WAIT 2 Done #END");
    expectMiss("absent");
    const VnLayerDemo& player = play("quick");
    ASSERT_TRUE(waitUntil([&] { return shows("Done"); }));
    const engine::Node* backdrop = nullptr;
    // The backdrop is recognised by its z-order of 10 alone.
    for (const engine::Ref<engine::Node>& child : player.children())
        backdrop = child->zOrder() == 10 ? child.get() : backdrop;
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->children().size(), 3U) << "one background, one character and its emotion";
}

TEST_F(StoryTest, SkippingGoesToTheEndingOrElseFinishes)
{
    const engine::Point skipButton{100, 1230};
    write("skippable", "Locked SKIP_ON Middle Passed END: Ending");
    play("skippable");
    wait(1);
    tap(skipButton);
    wait(1);
    EXPECT_FALSE(shows("Middle")) << "the button's corner takes the tap even while skipping is off";
    tap(kAnywhere);
    ASSERT_TRUE(waitUntil([&] { return shows("Middle"); }));
    tap(skipButton);
    ASSERT_TRUE(waitUntil([&] { return shows("Ending"); }));
    EXPECT_FALSE(shows("Passed"));
    // The script is already past its END label, so there is nothing left to skip to and the demo
    // finishes within the tap.
    tap(skipButton);
    EXPECT_EQ(finishes, 1);

    expectMiss("absent");
    play("absent");
    EXPECT_EQ(finishes, 2);
}

TEST_F(StoryTest, EveryStoryOfTheGamePlaysToItsEnd)
{
    for (const std::string name : {"event_0001", "event_0002", "item_31000", "item_31100"}) {
        play(name);
        // The loop ends when the finished demo leaves the view. The limit of sixty taps turns a
        // story that gets stuck into a failure instead of an endless loop.
        for (int taps = 0; view().getDemoLayer(); ++taps) {
            ASSERT_LT(taps, 60) << name;
            wait(1.2f);
            if (taps == 8 || taps == 13)
                screenshot("story/" + name + '_' + std::to_string(taps));
            tap(kAnywhere);
        }
    }
}

} // namespace
} // namespace velorn

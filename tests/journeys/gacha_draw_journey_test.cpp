// A draw's presentation, and the deck gacha's result.

#include "driver/base_game.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/base/gacha/vn_base_pub_deck_gacha_layer.h"
#include "game/scene/base/gacha/vn_base_pub_gacha_layer.h"
#include "game/ui/armature/vn_armature.h"
#include "server/core/context.h"
#include "server/player/rewards.h"

#include <gtest/gtest.h>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using PayType = VnGachaEntity::PayType;
using Presentation = VnBasePubGachaLayer;

// Both ids go to requestGachaGacha as its first and its second argument alike, so every draw asked
// for here is from a gacha whose two numbers are equal.
constexpr int kGuildHall = 1;
constexpr int kVillageTavern = 2;
/// The first part of a set whose trade is a draw.
constexpr int kFestivalMask = 30301;

// Adds to the base game a way into a draw's presentation, swipes for its opening, and waits on its
// steps by name. A test draws or opens first, then swipes, since the presentation stays at
// "initStart" until a swipe is accepted, and then follows the steps in the order in which they
// come.
class DrawGame : public test::BaseGame {
public:
    /// Draws as the gacha menu does, and opens the presentation.
    void draw(int gachaId, int count, PayType payType, Status status)
    {
        enter();
        auto& gacha = entity<VnGachaEntity>();
        // The request below goes straight to the model, so the entity is told here whether the
        // draw is a paid one. Points are the one way to pay that counts as unpaid.
        gacha.paid = payType != PayType::GachaPoint;
        model().requestGachaGacha(gachaId, gachaId, count, payType);
        awaitAnswers();
        // A fatal assertion in a helper returns from the helper alone. After a refused draw the
        // presentation is not opened, but the calling test goes on.
        ASSERT_EQ(gacha.getDrawErrorFromResult(), 0);
        // The unit list is fetched between the draw and the opening, so that the units just drawn
        // can be found in it when the presentation starts.
        model().requestUnitList();
        awaitAnswers();
        open(status);
    }

    Presentation& presentation() { return screen<Presentation>(); }
    bool at(std::string_view step) { return presentation().currentFlowName() == step; }

    /// Steps until the presentation has reached that step.
    [[nodiscard]] bool reachesStep(std::string_view step, float seconds = 20)
    {
        // The step's name can be asked for only while the presentation is the current screen, so
        // this is checked first wherever at() follows. Leaving the presentation also ends the
        // wait, which would otherwise run to its limit.
        const auto presenting = [] { return dynamic_cast<Presentation*>(mainLayer().currentScreen()) != nullptr; };
        // The wait succeeds on either ending, so both conditions are asked again to tell them
        // apart: a presentation that has closed gives false. The name must match exactly while it
        // is current; a step already past is not found.
        return waitUntil([&] { return !presenting() || at(step); }, seconds) && presenting() && at(step);
    }

    // Upwards is the growing y: from 220 to 560 the finger rises 340 points, well over the 100
    // that a swipe needs.
    void swipeUp() { drag({360, 220}, {360, 560}); }
    /// One move a frame, `rise` points up each time, and then the finger is lifted where it is.
    void slowSwipe(int moves, float rise)
    {
        // The point moves along with each step, so the finger is lifted exactly where the last
        // move left it, at 220 + moves * rise.
        engine::Point point{360, 220};
        press(point);
        for (int move = 0; move < moves; ++move)
            moveTo(point = point + engine::Point{0, rise});
        lift(point);
    }
};

TEST(SocialJourney, OneDrawIsWatchedWholeFromTheSwipeThroughItsClimbToItsCard)
{
    DrawGame game;
    game.draw(kGuildHall, 1, PayType::OmbryCoin, Status::PremiumDraw);
    ASSERT_EQ(game.presentation().unitCount(), 1);
    // The tiers of the first unit, lowest first. A unit that climbs has more than one, and the
    // upgrade steps awaited further down depend on that.
    const auto tiers = game.presentation().tiersOf(0);
    ASSERT_GE(tiers.size(), 2u) << "this seed gives a unit that climbs";
    EXPECT_LT(tiers.front().rarity, tiers.back().rarity);
    game.wait(0.6f);
    game.screenshot("gacha/swipe_hint");

    // A swipe must rise 100 points within 21 moves; a slower one only shows the hint again.
    game.slowSwipe(22, 100.0f / 21);
    EXPECT_TRUE(game.at("initStart"));
    EXPECT_TRUE(game.shown<VnArmature>());
    // 21 moves of about 4.81 points make 101, just enough in just the moves allowed. The swipe
    // before rose farther, about 104.8 points, but needed 22 moves for it, so distance alone does
    // not decide.
    game.slowSwipe(21, 101.0f / 21);
    EXPECT_TRUE(game.at("initThrowSoul"));
    game.wait(0.5f);
    game.screenshot("gacha/throw");
    // From here each wait starts where the last one ended. Their order is the order of the
    // presentation; a step awaited after it has passed would run into the time limit.
    ASSERT_TRUE(game.reachesStep("initSpiral"));
    game.wait(0.3f);
    game.screenshot("gacha/spiral");
    ASSERT_TRUE(game.reachesStep("initFlashBelt"));
    game.screenshot("gacha/dna");
    ASSERT_TRUE(game.reachesStep("initUpGradeQuake"));
    game.screenshot("gacha/rarity_up_band");
    ASSERT_TRUE(game.reachesStep("initUpGradeEfxLoop"));
    game.wait(0.3f);
    game.screenshot("gacha/rarity_up");
    ASSERT_TRUE(game.reachesStep("initCloseFlash"));
    game.wait(0.2f);
    game.screenshot("gacha/close_flash");
    ASSERT_TRUE(game.reachesStep("initWhiteInUnit"));
    game.wait(0.5f);
    game.screenshot("gacha/white_in");
    ASSERT_TRUE(game.reachesStep("initDetailUnit"));
    game.wait(0.5f);
    ASSERT_TRUE(game.presentation().isDetailOpen()) << "a unit that the book lacks gets its card";
    const auto& drawn = game.entity<VnGachaEntity>().drawResults.front();
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(drawn.unitMasterId).name));
    game.screenshot("gacha/card");
    // This button hides only the card's panel and leaves the unit's picture, and openButton brings
    // the panel back. Neither leaves the step; backButton does that.
    game.tapWidget("closeButton");
    EXPECT_FALSE(game.widgetInSight("detailLayer"));
    game.screenshot("gacha/card_picture");
    game.tapWidget("openButton");
    EXPECT_TRUE(game.widgetInSight("detailLayer"));

    // With a single unit there is no list to show, so closing the card goes directly to the end.
    game.tapWidget("backButton");
    EXPECT_TRUE(game.at("initEndScene"));
    // Looked at before the menu is reached, because opening the menu can fetch the list and use up
    // the mark.
    EXPECT_TRUE(game.selections().needsUpdate(NeedUpdateKind::UnitList));
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
}

TEST(SocialJourney, ASetsDrawIsSkippedByTheBackKeyAndEndsAtTheTreasures)
{
    DrawGame game;
    // Gives one of each of the four parts, 30301 to 30304, so that the set is complete and can be
    // traded.
    game.edit([](server::Context& context) {
        for (int part = kFestivalMask; part < kFestivalMask + 4; ++part)
            grant(context, {server::RewardType::Item, part, 1});
    });
    game.open(Status::TreasureList);
    game.tapWidget("recieveButton");
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::PointDraw));
    // This draw came from a trade and not from the gacha menu, which is why the test ends at
    // TreasureList and not at GachaMenu.
    EXPECT_TRUE(game.entity<VnGachaEntity>().getisTreasure());

    // The back key does nothing until the soul has been swiped.
    game.pressBack();
    EXPECT_TRUE(game.at("initStart"));
    game.swipeUp();
    // How many presses it takes depends on where each one lands, so the loop presses once a
    // second, 20 times at most. It stops as soon as the status changes or a switch of screens has
    // begun, so that no press reaches the next screen.
    for (int press = 0; press < 20 && game.status() == Status::PointDraw && !game.mainLayer().isSwitching(); ++press) {
        game.pressBack();
        game.wait(1);
    }
    ASSERT_TRUE(game.reaches(Status::TreasureList));
}

TEST(SocialJourney, ALegendMayClimbTwoTiersThroughItsAura)
{
    DrawGame game;
    game.enter();
    const auto& owned = game.entity<VnDigUnitEntity>().getUnitList();
    const auto legend = std::ranges::find(owned, 31, &VnDigUnitEntity::Unit::masterId);
    ASSERT_NE(legend, owned.end());
    // The answer names a unit that the player already owns, by its real id, so the presentation
    // can find it without a new unit list.
    const std::string answer = R"({"error": 0, "new_units": [{"id": ")" + legend->unitId.id + R"(", "um_id": 31}]})";
    // The climb is drawn anew each time the presentation opens.
    for (int tries = 0; tries < 12; ++tries) {
        game.answerWith("gacha/draw", answer);
        game.model().requestGachaGacha(kGuildHall, kGuildHall, 1, PayType::OmbryCoin);
        game.awaitAnswers();
        game.entity<VnGachaEntity>().paid = true;
        game.open(Status::PremiumDraw);
        // Three tiers mean two climbs. Leaving the loop at once keeps this very presentation open
        // for the rest of the test.
        if (game.presentation().tiersOf(0).size() == 3)
            break;
        // The clock is moved on between tries, so that they do not all open at the same moment.
        game.advanceWallClock(1);
    }
    // Taken only after the loop, since every try opens another presentation. It is a reference
    // into the open one, and the aura is read through it further down while that screen still
    // stands.
    const auto& tiers = game.presentation().tiersOf(0);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].rarity, 5);
    EXPECT_EQ(tiers[2].rarity, 10);
    ASSERT_NE(tiers[2].aura, nullptr);

    game.swipeUp();
    // These two steps belong to the longer climb. The test of a single climb goes by
    // "initUpGradeQuake" to the same "initUpGradeEfxLoop".
    ASSERT_TRUE(game.reachesStep("initUpGradeFlashEfx"));
    ASSERT_TRUE(game.reachesStep("initUpGrade"));
    game.wait(0.2f);
    game.screenshot("gacha/legend_second_band");
    ASSERT_TRUE(game.reachesStep("initUpGradeEfxLoop"));
    EXPECT_TRUE(tiers[2].aura->isVisible());
    game.wait(0.5f);
    game.screenshot("gacha/legend_aura");
    ASSERT_TRUE(game.reachesStep("initDetailUnit"));
    game.wait(0.5f);
    game.tapWidget("backButton");
    EXPECT_TRUE(game.at("initEndScene"));
}

TEST(SocialJourney, ATenDrawIsSkippedToItsListWhereACardOpens)
{
    DrawGame game;
    game.draw(kVillageTavern, 10, PayType::GachaPoint, Status::PointDraw);
    ASSERT_EQ(game.presentation().unitCount(), 10);
    game.swipeUp();
    game.wait(0.6f);
    game.screenshot("gacha/ten_throw");
    ASSERT_TRUE(game.reachesStep("initZoomSoul"));
    game.wait(0.6f);
    game.screenshot("gacha/ten_zoom");
    ASSERT_TRUE(game.reachesStep("initSpiral"));
    ASSERT_TRUE(game.widgetInSight("skipButton"));
    game.tapWidget("skipButton");
    // Skipping a draw of several units stops at their list and not at the end, so that each can
    // still be looked at.
    EXPECT_TRUE(game.at("initGotUnitList"));
    game.wait(1);
    game.screenshot("gacha/ten_list");
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(game.widgetInSight("unit" + std::to_string(i))) << i;

    game.tapWidget("unit4");
    game.wait(0.5f);
    // The widgets are numbered from 1 and the results from 0, so "unit4" is the result at index 3.
    const auto& fourth = game.entity<VnGachaEntity>().drawResults.at(3);
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(fourth.unitMasterId).name));
    game.screenshot("gacha/ten_card");
    // With a card open, the back key closes just the card and the list stays. Only the tap after
    // it, with no card in the way, ends the presentation.
    game.pressBack();
    game.wait(0.5f);
    EXPECT_FALSE(game.presentation().isDetailOpen());
    EXPECT_TRUE(game.at("initGotUnitList"));

    game.tap({360, 120});
    EXPECT_TRUE(game.at("initEndScene"));
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
}

TEST(SocialJourney, KnownUnitsGetNoCardAndTheBackKeySkipsThenEnds)
{
    DrawGame game;
    game.draw(kVillageTavern, 2, PayType::GachaPoint, Status::PointDraw);
    // The book already has the first unit.
    const int first = game.entity<VnGachaEntity>().drawResults.front().unitMasterId;
    // The unit enters the book after the presentation has opened but before the swipe, so the book
    // must be consulted when the unit's turn comes and not at the opening.
    game.entity<VnCollectionEntity>().units.entries.push_back({1, first, 1});
    game.swipeUp();
    ASSERT_TRUE(game.reachesStep("initWhiteInUnit"));
    game.wait(1.2f);
    game.screenshot("gacha/rarity_word");
    // Had the first unit's card opened, the second would wait for it.
    ASSERT_TRUE(game.waitUntil([&] { return game.presentation().currentUnit() == 1; }));
    game.wait(0.3f);
    game.screenshot("gacha/second_unit");
    EXPECT_FALSE(game.presentation().isDetailOpen());

    // The first press skips what is left and shows the list; the second, on the list, ends it.
    game.pressBack();
    EXPECT_TRUE(game.at("initGotUnitList"));
    game.pressBack();
    EXPECT_TRUE(game.at("initEndScene"));
    ASSERT_TRUE(game.reaches(Status::GachaMenu));
}

TEST(SocialJourney, TheBackKeySkipsTheTutorialsDrawToTheMap)
{
    DrawGame game;
    game.draw(kVillageTavern, 2, PayType::GachaPoint, Status::PointDraw);
    // Tutorials are stored from index 0, hence the minus one. Marking this one as unread puts the
    // player back in the tutorial, and doing so after the opening is early enough for the way out
    // to be chosen by it.
    game.entity<VnTutorialEntity>().tutorials.at(VnTutorialEntity::kCompulsoryTutorial - 1).isRead = false;
    game.swipeUp();
    ASSERT_TRUE(game.reachesStep("initSpiral"));
    game.pressBack();
    EXPECT_FALSE(game.shows(message("TUTO_BACKKEY_MESSAGE")));
    EXPECT_TRUE(game.at("initGotUnitList"));
    // The same press on the list that otherwise leads to the gacha menu leads to the map during
    // the tutorial.
    game.pressBack();
    ASSERT_TRUE(game.waitUntil([] { return test::BaseGame::scenes().isNowMapController(); }));
}

TEST(SocialJourney, AnAnswerOfTooManyUnitsShowsTenAndOneOfNoneEndsOnTheMapInTheTutorial)
{
    DrawGame game;
    game.enter();
    auto& gacha = game.entity<VnGachaEntity>();
    std::string units;
    // Builds twelve units, "u0" to "u11", all of master 9, with a comma before each but the first.
    for (int i = 0; i < 12; ++i)
        units += std::string(i ? "," : "") + R"({"id": "u)" + std::to_string(i) + R"(", "um_id": 9})";
    game.answerWith("gacha/draw", R"({"error": 0, "new_units": [)" + units + "]}");
    game.model().requestGachaGacha(kVillageTavern, kVillageTavern, 10, PayType::GachaPoint);
    game.awaitAnswers();
    // The entity keeps all twelve results. The limit of ten is the presentation's own, as its unit
    // count shows.
    ASSERT_EQ(gacha.drawResults.size(), 12u);
    game.open(Status::PointDraw);
    EXPECT_EQ(game.presentation().unitCount(), 10);
    // Units that the unit list lacks still get their cards, from their master records.
    game.swipeUp();
    ASSERT_TRUE(game.reachesStep("initSpiral"));
    game.tapWidget("skipButton");
    game.tapWidget("unit10");
    game.wait(0.5f);
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(9).name));
    game.pressBack();

    game.answerWith("gacha/draw", R"({"error": 0, "new_units": []})");
    game.model().requestGachaGacha(kVillageTavern, kVillageTavern, 1, PayType::GachaPoint);
    game.awaitAnswers();
    // Set before the opening this time: with no unit to show, nothing waits for a swipe and the
    // way out is chosen at once.
    game.entity<VnTutorialEntity>().tutorials.at(VnTutorialEntity::kCompulsoryTutorial - 1).isRead = false;
    game.view().nextLayer(Status::PointDraw);
    ASSERT_TRUE(game.waitUntil([] { return test::BaseGame::scenes().isNowMapController(); }));
}

TEST(SocialJourney, TheDeckGachaTurnsOverTheUnitsThatThePlayerLacks)
{
    DrawGame game;
    game.enter();
    auto& decks = game.entity<VnDigDeckEntity>();
    decks.load();
    // A unit from the player's first deck, placed in deck 6 as one that must not be turned over.
    const int own = decks.getDeck(1).units[0].masterId;
    const auto unitOf = [](int masterId) { return VnDigUnitEntity::getUnitMasterFromId(masterId); };
    decks.changeDeckUnit(6, 1, unitOf(own));
    decks.changeDeckUnit(6, 2, unitOf(25));
    decks.changeDeckUnit(6, 3, unitOf(28));
    decks.changeDeckUnit(6, 4, unitOf(31));
    decks.changeDeckUnit(6, 5, unitOf(30));
    // The changed deck is written out before the game is entered again through the shortcut, which
    // opens the deck gacha directly.
    decks.save();
    game.enter(VnShortcutId::DeckGacha);
    ASSERT_EQ(game.status(), Status::DeckGacha);

    const auto& screen = test::BaseGame::screen<VnBasePubDeckGachaLayer>();
    // Places 2, 3 and 4 of the deck are turned over, in the deck's order. The player's own unit in
    // place 1 and unit 30 in place 5 are left out.
    EXPECT_EQ(screen.presentedUnits(), (std::vector<int>{25, 28, 31}));
    // The closing dialog comes only after the turning. At 0.4 seconds the units are still being
    // turned, and two seconds later the dialog is there to be tapped.
    EXPECT_FALSE(game.widgetInSight("attentionDialogBackButton"));
    game.wait(0.4f);
    game.screenshot("gacha/deck_turning");
    game.wait(2);
    game.screenshot("gacha/deck_result");
    // Only the first 20 characters of the message are looked for, so the check does not depend on
    // what follows them.
    EXPECT_TRUE(game.shows(message("GAME_MESS_0083").substr(0, 20)));
    game.tapWidget("attentionDialogBackButton");
    ASSERT_TRUE(game.waitUntil([] { return test::BaseGame::scenes().isNowMapController(); }));
}

} // namespace
} // namespace velorn

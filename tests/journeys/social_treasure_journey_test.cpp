// The treasure tables and the illustrated book.

#include "driver/base_game.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "server/adventure/progress.h"
#include "server/adventure/treasures.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

// Each constant is the first part of a series, and the parts that follow have consecutive ids.
constexpr int kKettle = 30101;
constexpr int kWyrmSkull = 30201;
constexpr int kFestivalMask = 30301;

/// `count` parts of a series, from its first.
void giveParts(BaseGame& game, int firstPart, int count)
{
    // Grants one of each part on the server: kWyrmSkull with a count of 2 gives 30201 and 30202,
    // which leaves that set incomplete.
    game.edit([=](server::Context& context) {
        for (int part = firstPart; part < firstPart + count; ++part)
            grant(context, {server::RewardType::Item, part, 1});
    });
}

// For taps that send a request. The index chooses among widgets of the same name, and the steps
// after the answers let the scene act on them.
void tapAndWait(BaseGame& game, std::string_view widget, int index = 0)
{
    game.tapWidget(widget, index);
    game.awaitAnswers();
    game.step(2);
}

// Gives the frame time to fill and looks it up again on each call, since a change of page can
// replace it. The test of the long book does without this helper, because the wait would load
// icons it wants to count.
VnScrollFrame& grid(BaseGame& game)
{
    game.wait(0.5f);
    return *game.shown<VnScrollFrame>();
}

TEST(SocialJourney, ACompleteSetIsTradedAndAnotherShowsWhatItLacks)
{
    BaseGame game;
    // Two sets are complete and the skull's has two of its four parts. They are granted before the
    // game enters, so the first list it fetches already holds them.
    giveParts(game, kKettle, 4);
    giveParts(game, kWyrmSkull, 2);
    giveParts(game, kFestivalMask, 4);
    game.enter();
    game.tapWidget("shortcutTresureButton");
    ASSERT_TRUE(game.reaches(Status::TreasureList));
    game.screenshot("treasure/articles");

    game.tapWidget("detailButton");
    EXPECT_TRUE(game.shows("Sun Diamond"));
    game.screenshot("treasure/reward");
    game.tapWidget("yesButton");
    // The second collect_4 belongs to the skull. That part has never been owned, so its name is
    // withheld.
    game.tapWidget("collect_4", 1);
    EXPECT_EQ(game.textOf("Label_ItemName"), "???");
    game.tapWidget("noButton");

    const int coinsBefore = game.user().getFreeGold();
    tapAndWait(game, "recieveButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0157")));
    EXPECT_EQ(game.user().getFreeGold(), coinsBefore + 3);
    game.tapWidget("yesButton");
    game.step(2);
    ASSERT_TRUE(game.reaches(Status::TreasureList));
    game.wait(1);
    // The trade has taken the only kettle part of this kind, so the count falls to zero.
    EXPECT_EQ(game.textOf("value_1"), "x0");
    // The kettle can't be traded again, which leaves the button of the mask as the only one.
    EXPECT_EQ(game.shownWidgets("recieveButton").size(), 1u);
    game.screenshot("treasure/traded");

    // A part stays known after the trade has used it up.
    game.tapWidget("collect_1");
    EXPECT_EQ(game.textOf("Label_ItemName"), "Dented Kettle");
    game.screenshot("treasure/part");
    // Accepting the dialog of a part leads to the map, and the part's id travels there in the
    // selections.
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.scenes().isNowMapController());
    EXPECT_EQ(game.selections().selectedItemId, kKettle);
}

TEST(SocialJourney, ATradeClosedWithTheBackKeyStillForgetsWhatItChanged)
{
    BaseGame game;
    giveParts(game, kKettle, 4);
    game.open(Status::TreasureList);
    // The flag is taken down first, so finding it up at the end proves that the trade raised it.
    game.selections().setNeedUpdate(NeedUpdateKind::ItemList, false);

    tapAndWait(game, "recieveButton");
    ASSERT_TRUE(game.shows(message("GAME_MESS_0157")));
    // The back key takes the place of the dialog's own button, and the clean-up after a trade must
    // not depend on which of the two was used.
    game.pressBack();
    game.wait(0.5f);
    EXPECT_FALSE(game.shows(message("GAME_MESS_0157")));
    EXPECT_TRUE(game.entity<VnTreasureEntity>().getTreasureInfoList(TreasureType::Article)->empty())
        << "the traded set is fetched afresh";
    EXPECT_TRUE(game.selections().needsUpdate(NeedUpdateKind::ItemList)) << "the rewards reach the item list";
}

TEST(SocialJourney, ARefusedDrawForASetReturnsToTheTreasures)
{
    BaseGame game;
    giveParts(game, kFestivalMask, 4);
    game.open(Status::TreasureList);

    // Only the draw is made to fail, so the list of treasures still loads as usual before and
    // after it.
    game.answerWith("gacha/draw", R"({"error": 3})");
    // This tap only brings up the question. The draw is sent when it is accepted, which is why the
    // answers are awaited there and not here.
    game.tapWidget("recieveButton");
    game.screenshot("treasure/draw");
    tapAndWait(game, "yesButton");
    EXPECT_TRUE(game.shows(message("NOT_FOUND_GACHA_ERROR")));
    game.tapWidget("yesButton");
    game.wait(1);
    ASSERT_TRUE(game.reaches(Status::TreasureList));
    // The mark on the gacha entity must not outlive the refused draw, or it would still be set for
    // the next one.
    EXPECT_FALSE(game.entity<VnGachaEntity>().getisTreasure());
}

TEST(SocialJourney, ALithographTellsItsTaleAndAVehicleShowsItsParts)
{
    BaseGame game;
    giveParts(game, 31001, 4);
    giveParts(game, 31101, 2);
    giveParts(game, 32001, 3);
    // Series 11 is traded directly on the server before the game enters, so the game meets it as a
    // set that was traded earlier.
    game.edit([](server::Context& context) { grant(context, makeTrade(context, *context.world().series.find(11))); });
    game.enter();
    // Raised by hand, this flag puts the mark on Button_3. Opening that table must take down both
    // the mark and the flag.
    game.selections().setNeedUpdate(NeedUpdateKind::NewLithographs);
    game.open(Status::TreasureList);
    EXPECT_TRUE(game.shows(message("TRE_ARTICLE_EMPTY_MSG")));
    game.screenshot("treasure/empty");
    tapAndWait(game, "Button_2");
    game.screenshot("treasure/vehicles");

    ASSERT_TRUE(game.widgetInSight("Button_3/exc"));
    tapAndWait(game, "Button_3");
    EXPECT_FALSE(game.widgetInSight("Button_3/exc"));
    EXPECT_FALSE(game.selections().needsUpdate(NeedUpdateKind::NewLithographs));
    // Image_7 is in sight as long as the tale is unread; the end of the test expects it gone.
    EXPECT_TRUE(game.widgetInSight("Image_7"));
    game.screenshot("treasure/lithographs");

    game.tapWidget("collect_4");
    EXPECT_EQ(game.textOf("Label_Title"), message("GAME_MESS_0136"));
    game.tapWidget("yesButton");

    // Clears the record, so the next check can demand that opening the tale sends this one request
    // and nothing else.
    game.takeRequests();
    tapAndWait(game, "storyButton");
    EXPECT_EQ(game.takeRequests(), std::vector<std::string>{"scenario/read"});
    game.wait(2);
    ASSERT_TRUE(game.shown<VnLayerDemo>());
    game.pressBack();
    // The first reading ends with a word on its reward.
    for (int taps = 0; taps < 4 && game.shown<VnLayerDemo>(); ++taps) {
        game.tap({360, 640});
        game.wait(3);
    }
    // The loop gives up after four taps, so a tale that never closes fails here instead of holding
    // up the run.
    ASSERT_FALSE(game.shown<VnLayerDemo>());
    EXPECT_EQ(game.status(), Status::TreasureList);
    EXPECT_FALSE(game.widgetInSight("Image_7"));
}

TEST(SocialJourney, TheBookShowsWhatHasBeenMet)
{
    BaseGame game;
    game.edit([](server::Context& context) {
        // Pairs of a monster's id and the number defeated. The four pairs give the 4 in the label,
        // where both numbers are padded to three places, and 103 with 12 gives the count on the
        // detail page.
        context.state<server::Progress>().defeatedMonsters = {{101, 3}, {103, 12}, {107, 1}, {120, 2}};
    });
    game.open(Status::TreasureList);
    game.tapWidget("Button_4");
    ASSERT_TRUE(game.reaches(Status::BookByType));
    EXPECT_EQ(game.textOf("possessionValueLabel"), "  4/ 21");
    game.screenshot("book/monsters");

    // Monsters 101 and 103 have been met but none between them, so the second icon stands for an
    // unknown one and a tap on it must not open a detail page.
    game.tap(*grid(game).getItems()[1]);
    game.wait(1);
    EXPECT_EQ(game.status(), Status::BookByType);
    // Known icons carry the id of their monster or unit as their tag.
    game.tap(*grid(game).getItemByTag(103));
    ASSERT_TRUE(game.reaches(Status::MonsterDetail));
    EXPECT_EQ(game.textOf("nameLabelOver"), "Magma Slime");
    EXPECT_EQ(game.textOf("LabelNum"), "12");
    game.screenshot("book/monster");
    game.pressBack();
    ASSERT_TRUE(game.reaches(Status::BookByType));

    tapAndWait(game, "UnitButton");
    game.wait(1);
    game.screenshot("book/units");
    game.tap(*grid(game).getItemByTag(3));
    ASSERT_TRUE(game.reaches(Status::DetailFromBook));
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(3).name));
    game.pressBack();
    ASSERT_TRUE(game.reaches(Status::BookByType));
    // The button of the table on show is dimmed, so the book has come back to the units and not to
    // the monsters it starts with.
    EXPECT_FALSE(game.widgetInSight("UnitButton")->isBright());

    game.tapWidget("Button_2");
    ASSERT_TRUE(game.reaches(Status::TreasureList));
    EXPECT_TRUE(game.shows(message("TRE_VEHICLE_EMPTY_MSG")));
}

TEST(SocialJourney, ANewUnitReachesBothTheBookAndTheUnitList)
{
    BaseGame game;
    game.open(Status::Book);
    tapAndWait(game, "UnitButton");
    // A reference to the live list, so it shows the later change; the size before has to be kept
    // as a number.
    const auto& owned = game.entity<VnDigUnitEntity>().getUnitList();
    const std::size_t ownedBefore = owned.size();

    game.edit([](server::Context& context) { grant(context, {server::RewardType::Unit, 3, 1}); });
    // The grant happened on the server alone, and this flag is what tells the game to fetch its
    // units again.
    game.selections().setNeedUpdate(NeedUpdateKind::UnitList);
    game.open(Status::Home);
    // The book is opened first and must not use up the flag in a way that leaves the unit list
    // with its old contents.
    game.open(Status::BookByType);
    game.open(Status::UnitList);
    EXPECT_EQ(owned.size(), ownedBefore + 1);

    // The other way round, the unit list has taken the flag down before the book is opened.
    for (auto& entry : game.entity<VnCollectionEntity>().units.entries)
        entry.mid = entry.mid == 3 ? 0 : entry.mid;
    // Unit 3 has been blanked to id 0 in the book's entries while the flag is down, so the book
    // has to bring it back without that signal.
    game.open(Status::BookByType);
    EXPECT_TRUE(grid(game).getItemByTag(3));
}

TEST(SocialJourney, ALongBookIsLoadedAndDrawnAScreenfulAtATime)
{
    BaseGame game;
    game.open(Status::Book);
    // The entries are replaced in memory with 200 copies of one monster. Switching to the units
    // and back makes the page build its icons from them.
    game.entity<VnCollectionEntity>().monsters.entries.assign(200, {1, 101, 1});
    tapAndWait(game, "UnitButton");
    game.tapWidget("MonsterButton");

    VnScrollFrame& frame = *game.shown<VnScrollFrame>();
    // Counts the icons that are loaded: a place still waiting for its icon has no tag above zero.
    const auto icons = [&] {
        return std::ranges::count_if(frame.getItems(), [](auto& item) { return item->tag() > 0; });
    };
    const auto before = icons();
    EXPECT_LT(before, 45);
    // After the first batch, each step loads one more icon, which spreads the cost of a long list
    // over many frames.
    game.step();
    EXPECT_EQ(icons(), before + 1);

    // Ten rows of 120 are scrolled past. At five icons to a row that puts index 50 at the top, and
    // the 40 icons from 50 to 89 fill the eight rows that may be visible.
    frame.setContentOffset(frame.contentOffset() + engine::Point{0, 10 * 120});
    game.step();
    for (int index = 0; index < frame.getItemCount(); ++index)
        EXPECT_EQ(frame.getItems()[index]->isVisible(), index >= 50 && index < 90) << index;
    // The last icon in view is loaded right after the jump. At one icon a step from the top, its
    // turn would have come much later.
    EXPECT_EQ(frame.getItems()[89]->tag(), 101);

    game.wait(1);
    // The finger starts and ends on icons of known monsters, but a movement of 60 has to count as
    // scrolling, so no detail page may open.
    game.drag({360, 400}, {360, 460});
    game.wait(1);
    EXPECT_EQ(game.status(), Status::Book);
}

} // namespace
} // namespace velorn

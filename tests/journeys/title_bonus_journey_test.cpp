/*
 * Plays the title screens between the login and the base, which are the commemoration card with
 * its battle, the daily card, and the news. The first test runs three processes over one data
 * directory: one prepares an account, the next sees both cards a day later, and the last starts at
 * that same time and must see neither. The second test stays in one process, rewrites the calendar
 * inside the view's entities, and opens the daily card directly for each row of a table. Both read
 * the result from the shown widgets, and take their expected values from the entities or the
 * table.
 */
#include "driver/title_game.h"
#include "engine/gui/page_view.h"
#include "game/entity/user/vn_login_bonus_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/title/vn_title_commemorate_bonus_scene_layer.h"
#include "game/scene/title/vn_title_daily_bonus_scene_layer.h"
#include "game/scene/title/vn_title_news_scene_layer.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/ui/armature/vn_login_bonus_armature.h"

namespace {

using namespace velorn;
using test::TitleGame;

// Works only while a title scene is current: the cast to a reference throws std::bad_cast for the
// view of another scene.
VnTitleSceneView& titleView()
{
    return dynamic_cast<VnTitleSceneView&>(*TitleGame::scenes().currentController()->view());
}

// A stamp is an armature whose direct parent is a widget named "Panel_Item_" and something more.
// An armature that hangs anywhere else is not counted.
long shownStamps(const TitleGame& game)
{
    return std::ranges::count_if(game.shownNodes(), [](const engine::Node* node) {
        return dynamic_cast<const VnArmature*>(node) && dynamic_cast<const Widget*>(node->parent()) &&
               static_cast<const Widget*>(node->parent())->name().starts_with("Panel_Item_");
    });
}

// Counts from zero, so 1 is the second page. The page view has to be in sight when this is called.
int currentPage(const TitleGame& game)
{
    return dynamic_cast<gui::PageView&>(*game.widgetInSight("PageView_Reward")).currentPage();
}

TEST(TitleJourney, AReturningPlayerSeesBothBonusesOnceADay)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.migrateVeteran();
    });
    // Shared by the two later processes, so the last one logs in on a day whose bonuses have
    // already been read.
    const test::DriverOptions nextDay{.dataDirectory = data.path(), .startTime = TitleGame::kStartTime + 86400};
    test::inFreshProcess([&] {
        TitleGame game(nextDay);
        game.launch();
        game.logIn();
        game.awaitScreen<VnTitleCommemorateBonusSceneLayer>();
        // The account's day is also the number of stamps expected on both cards below.
        const int day = titleView().entity<VnUserEntity>().commemorationBonus.day;
        const Reward granted = titleView().entity<VnUserEntity>().commemorationBonus.rewards.at(0);
        const VnLoginBonusArmature& battle = *game.shown<VnLoginBonusArmature>();
        EXPECT_EQ(battle.reward.type, granted.type) << "today's, not tomorrow's";
        // An ASSERT returns from this lambda only, which ends the steps of this process but not
        // those of the next one.
        ASSERT_TRUE(game.waitUntil([&] { return !battle.armature().isPlaying(); }));
        game.screenshot("bonus/1_battle");

        // The card is on its way already, and must not come twice.
        game.tapWidget("skipButton");
        // Long enough for a second card to show itself, had the tap started one beside the card
        // already coming.
        game.wait(2);
        EXPECT_EQ(game.shownWidgets("Button_Next_Frame").size(), 1U);
        EXPECT_EQ(shownStamps(game), day);
        EXPECT_EQ(game.shown<VnLoginBonusArmature>(), &battle) << "the card lies over the battle";
        game.screenshot("bonus/2_commemoration");
        game.tapWidget("Button_Next_Frame");

        game.awaitScreen<VnTitleDailyBonusSceneLayer>();
        EXPECT_EQ(shownStamps(game), day);
        game.screenshot("bonus/3_daily");
        game.tapWidget("Button_Next_Frame");
        game.wait(1);
        game.screenshot("bonus/4_detail");
        game.tapWidget("Button_Next");
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnTitleDailyBonusSceneLayer>(); }));
        // Two cards have been passed, and each has to be reported as read just once.
        EXPECT_EQ(game.requestCount("bonus/read"), 2);

        game.passRanking();
        game.awaitScreen<VnTitleNewsSceneLayer>();
        const std::string title = "Welcome to the Diggers' Guild";
        ASSERT_TRUE(game.waitUntil([&] { return game.pageText().find(title) != std::string::npos; }));
        // Kept to compare the whole text after "Back", which shows that the same list has returned
        // and not merely some page with the title on it.
        const std::string list = game.pageText();
        game.screenshot("bonus/5_news");
        game.tapLink(title);
        ASSERT_TRUE(game.waitUntil([&] { return game.pageText().find("Your lamp is lit") != std::string::npos; }));
        game.screenshot("bonus/6_notice");
        game.tapLink("Back");
        ASSERT_TRUE(game.waitUntil([&] { return game.pageText() == list; }));
        // The page's back key goes on as the button does.
        game.pressBack();
        EXPECT_TRUE(game.waitUntil([&] { return game.scenes().isNowBaseController(); }));
    });
    test::inFreshProcess([&] {
        TitleGame game(nextDay);
        // Only the news list meets the maintenance, so the login before it still succeeds.
        game.server().inject({.kind = server::Fault::Kind::Maintenance, .path = "infomation/list"});
        game.launch();
        game.logIn();
        // The login has to be gone first. While it is still up, the two checks for missing cards
        // would pass without proving anything.
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnTitleLoginSceneLayer>(); }));
        EXPECT_EQ(game.shown<VnTitleCommemorateBonusSceneLayer>(), nullptr);
        EXPECT_EQ(game.shown<VnTitleDailyBonusSceneLayer>(), nullptr);

        // The notices are no reason to leave for the maintenance, and the way on is open without them.
        game.passRanking();
        game.awaitScreen<VnTitleNewsSceneLayer>();
        game.wait(2);
        EXPECT_FALSE(game.showsPage());
        EXPECT_TRUE(game.scenes().isNowTitleController());
        game.screenshot("bonus/7_no_news");
        game.tapWidget("Button_Next");
        EXPECT_TRUE(game.waitUntil([&] { return game.scenes().isNowBaseController(); }));
    });
}

TEST(TitleJourney, TheDailyCardCopesWithAnyDayOfAnyCalendar)
{
    TitleGame game;
    game.migrateVeteran();

    // Here length is the number of days in the calendar and day is where the account stands, which
    // may lie past the end. The page counts from zero. An empty title, today or tomorrow means
    // that the card shows no such text. After day 20 of 20, tomorrow is day 1 again and so
    // "Stamina". Day 4 of 10 has no text for tomorrow, because day 5 is empty.
    struct Case {
        int length, day, stamps, page;
        std::string title, today, tomorrow;
    };
    // Day n brings n coins, but day 5 brings nothing and day 1 stamina.
    const Case cases[] = {
        {30, 12, 12, 1, "Day 12", "x12", "Coins"},
        {20, 20, 20, 1, "Day 20", "x20", "Stamina"},
        {20, 21, 0, 0, "", "", "Stamina"},
        {25, 23, 20, 0, "Day 23", "x23", "Coins"},
        {10, 5, 5, 0, "Day 5", "", "Coins"},
        {10, 4, 4, 0, "Day 4", "x4", ""},
        {0, 3, 0, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " of " << c.length);
        // Each row begins with a new title scene, so no card or page position is carried over from
        // the row before.
        game.scenes().changeScene<VnTitleSceneController>();
        game.awaitScreen<VnTitleAttensionSceneLayer>();
        auto& calendar = titleView().entity<VnLoginBonusEntity>().dailyCalendar;
        // Clears every day left by the previous row as well, so day 5 stays without rewards when
        // the loop passes over it.
        calendar.assign(c.length, {});
        for (int day = 1; day <= c.length; ++day) {
            Reward reward;
            reward.type = day == 1 ? REWARD_TYPE::Stamina : REWARD_TYPE::Coin;
            reward.num = day;
            if (day != 5)
                calendar[day - 1].rewards = {reward};
        }
        titleView().entity<VnUserEntity>().loginBonus.day = c.day;
        // A dialog that was answered before leaves nothing on the card.
        titleView().openAttentionDialog(message("GAME_MESS_0129"), nullptr);
        game.tapWidget("yesButton");
        // Enters the daily card without a commemoration card before it, so the row depends only on
        // the entities set above.
        titleView().goDailyBonusFromCommemorate();
        game.awaitScreen<VnTitleDailyBonusSceneLayer>();
        EXPECT_FALSE(game.shows(message("GAME_MESS_0129")));
        EXPECT_EQ(shownStamps(game), c.stamps);
        EXPECT_EQ(currentPage(game), c.page);
        // The rows expect page 0 or 1 at most, so one tap to the left reaches the first page,
        // where the button has to vanish.
        if (c.page > 0) {
            game.tapWidget("Button_Left");
            EXPECT_EQ(currentPage(game), 0);
            EXPECT_TRUE(game.shownWidgets("Button_Left").empty());
        }

        game.tapWidget("Button_Next_Frame");
        EXPECT_EQ(game.textOf("Label_Date_Count"), c.title);
        // The count is missing altogether on a day that brings nothing, so it is looked for before
        // its text is read.
        EXPECT_EQ(game.widgetInSight("AtlasLabel_Count") ? game.textOf("AtlasLabel_Count") : "", c.today);
        EXPECT_EQ(game.textOf("Label_Reward_Next_Text"),
                  c.tomorrow.empty() ? "" : message("DAILY_BONUS_MSG_NEXT", c.tomorrow + "\n"));
        game.tapWidget("Button_Next");
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnTitleDailyBonusSceneLayer>(); }));
    }
}

} // namespace

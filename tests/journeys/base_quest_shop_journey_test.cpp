/*
 * Plays the quest screens, the to-do list and the shop. Tests either edit the server's state, so
 * that a real answer follows from it, or prepare one answer for a named request when a rare list
 * or an error is wanted. After an edit the client still holds its old data until it asks again, so
 * a request or a newly opened screen comes before the checks. Amounts such as coins, souls and box
 * size are noted before an action and compared with the fetched values after it.
 */
#include "driver/base_game.h"
#include "engine/gui/list_view.h"
#include "game/entity/home/vn_exchange_entity.h"
#include "game/scene/base/home/reward_text.h"
#include "game/scene/base/home/vn_base_headquarters_quest_helper.h"
#include "server/adventure/quests.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

/// Taps the row of a list that holds the text, once it has been scrolled to.
void tapRow(BaseGame& game, std::string_view text)
{
    // Every row is scrolled to in turn, but the text is then searched on the whole screen. A label
    // at a height of 200 or less doesn't count, so the search goes on until scrolling has lifted
    // it clear of the bottom of the screen.
    for (Widget* row : game.screen().currentListView()->items()) {
        game.scrollTo(*row);
        if (const engine::Node* label = game.findText(text); label && label->toWorld(engine::Point{}).y > 200) {
            game.tap(*label);
            game.awaitAnswers();
            game.wait(0.3f);
            return;
        }
    }
    // FAIL needs a function that returns void and ends only this one, so the calling test carries
    // on and its next check will fail as well.
    FAIL() << "no row says " << text;
}

// Paid and free gold are added up, so a purchase can be checked without knowing which of the two
// it drew on.
int premium()
{
    return BaseGame::user().getPayGold() + BaseGame::user().getFreeGold();
}

TEST(BaseJourney, FromTheToDoListToAQuestsReward)
{
    BaseGame game;
    game.edit([](server::Context& context) {
        // Leaves exactly one reward to collect, that of quest 1, with all other listed quests
        // running at zero progress. The day and the deadline are carried over because the
        // assignment replaces the whole quest, and a field not named would fall back to its
        // default.
        for (auto& [id, quest] : server::currentQuests(context).quests) {
            if (quest.isListed())
                quest = {.status = id == 1 ? server::QuestStatus::Achieved : server::QuestStatus::Running,
                         .progress = id == 1 ? 1 : 0,
                         .unread = id == 1,
                         .day = quest.day,
                         .deadline = quest.deadline};
        }
        server::currentQuests(context).newIds.clear();
    });
    game.enter();
    const int coins = game.user().getCoin();
    game.tapWidget("todoButton");
    ASSERT_TRUE(game.reaches(Status::TodoList));
    game.screenshot("home/todo");
    tapRow(game, message("TODO_MSG_QUEST_REWARD"));
    ASSERT_TRUE(game.reaches(Status::Quests));
    game.screenshot("quests/achieved");
    // A reward waits, so the achieved tab is touchable though it is the one in sight.
    EXPECT_TRUE(game.widgetInSight("Button_3")->isTouchEnabled());

    tapRow(game, "A Party of Your Own");
    game.screenshot("quests/detail");
    // Empties the record of requests, so that the comparison below sees only what the button sets
    // off: the completion first, then the fetch of the account.
    game.takeRequests();
    game.tapWidget("Button_Go");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0027")); }));
    game.wait(0.3f);
    game.screenshot("quests/reward");
    EXPECT_EQ(game.takeRequests(), (std::vector<std::string>{"quest/complete", "user/data"}));
    EXPECT_EQ(game.user().getCoin(), coins + 500);
    // The reward may have changed the units, so the unit list is marked to be fetched again.
    EXPECT_TRUE(game.selections().needsUpdate(NeedUpdateKind::UnitList));

    // That was the only one, so the screen leaves its tab.
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0030")); }));
    game.wait(0.3f);
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.shows("Dig 150 m"));
    // With no reward left the achieved tab can't be chosen, neither from the daily tab nor from
    // the accepted one.
    EXPECT_FALSE(game.widgetInSight("Button_3")->isTouchEnabled());
    game.screenshot("quests/daily");
    game.tapWidget("Button_2");
    EXPECT_FALSE(game.widgetInSight("Button_3")->isTouchEnabled());
}

TEST(BaseJourney, AQuestLeadsToItsMissionOrSaysWhyNot)
{
    BaseGame game;
    game.enter();
    // Each call prepares a list of one running quest with the given id, opens the screen on it and
    // taps its title to show the detail.
    const auto open = [&](int id) {
        game.answerWith("quest/list", formatText(R"({"received": [{"id": %d, "status": 1, "kind": 0, "unread": false,
            "timeleft": 7200, "progresses": [{"now": 0, "max": 1}]}]})",
                                                 id));
        game.open(Status::Quests);
        game.tap(*game.widgetInSight("LabelTitle"));
    };
    // Three quests stand for the three outcomes: 13 has no place to go and so no button for it, 14
    // names a place that is still closed, and 3 leads to the map.
    open(13);
    EXPECT_EQ(game.widgetInSight("Button_Go"), nullptr);
    game.screenshot("quests/detail_without_way");
    game.tapWidget("Button_Action");

    open(14);
    game.tapWidget("Button_Go");
    EXPECT_TRUE(game.shows("not open to you yet"));

    open(3);
    // Going to the map replaces the scene and its model. This reference keeps the base's model
    // alive, so the choice it stored can still be read afterwards.
    const engine::Ref<VnSceneModel> base(&game.model());
    game.tapWidget("Button_Go");
    EXPECT_TRUE(game.scenes().isNowMapController());
    const auto& chosen = base->entity<VnFllowEntity>();
    EXPECT_TRUE(chosen.needsUpdate(NeedUpdateKind::MapForQuest));
    // The mission index counts from 0, so index 2 is the one that the quest's condition calls
    // mission 3.
    EXPECT_EQ(std::pair(chosen.selectedMapDungeonId, chosen.selectedMapMissionIndex), std::pair(2, 2));
    EXPECT_EQ(chosen.shortcutId, VnShortcutId::Dungeon) << "the map's bar lights its own button";
}

TEST(BaseJourney, QuestListsAreFilledOnEntryAndFollowEachNewList)
{
    BaseGame game;
    game.enter();
    game.answerWith("quest/list", R"({"received": []})");
    // A stored tab that names none opens the accepted quests.
    game.selections().selectedTabQuest = 7;
    game.open(Status::Quests);
    // The list's tag is the number of its tab: the stored 7 matches none, so tab 2 is opened in
    // its place.
    EXPECT_EQ(game.screen().currentListView()->tag(), 2);
    // Having no quest at all is told once, and not again on every tab.
    ASSERT_TRUE(game.shows(message("GAME_MESS_0026")));
    game.tapWidget("yesButton");
    game.tapWidget("Button_1");
    EXPECT_FALSE(game.shows(message("GAME_MESS_0026")));

    // A later list reaches the tabs that are out of sight as well.
    game.answerWith("quest/list", R"({"received": [{"id": 13, "status": 1, "kind": 0, "unread": false,
        "timeleft": 7200, "progresses": [{"now": 0, "max": 1}]}, {"id": 12, "status": 1, "kind": 0,
        "unread": false, "timeleft": 0, "progresses": [{"now": 0, "max": 1}]}]})");
    // The new list arrives while tab 1 is in sight. Tab 2 is opened only afterwards and must
    // already hold both quests, which with the spacer makes three items.
    game.request(VnAPI::QuestList, VnEntityId::Quest);
    game.tapWidget("Button_2");
    const gui::ListView& list = *game.screen().currentListView();
    ASSERT_EQ(list.itemCount(), 3) << "the spacer and the quests";

    // A title shares its row with the time left, or has the row to itself and keeps to its middle.
    const auto aboveMiddle = [](const Widget& row) {
        const Widget& title = *row.find("LabelTitle");
        const engine::Node& cell = *title.parent();
        return title.toWorld(title.localBounds().centre()).y - cell.toWorld(cell.localBounds().centre()).y;
    };
    // The spacer is item 0. Item 1 has 7200 seconds left, and the time shown below pushes its
    // title up; item 2 has 0 left, shows no time and keeps its title centred to within one point.
    EXPECT_GT(aboveMiddle(*list.item(1)), 10);
    EXPECT_NEAR(aboveMiddle(*list.item(2)), 0, 1);
}

TEST(BaseJourney, EveryQuestHasWordsForItsCondition)
{
    BaseGame game;
    game.open(Status::Quests);
    game.screenshot("quests/accepted");
    const VnBaseHeadquartersQuestHelper helper(game.model());
    const auto textOf = [&](int id) {
        // Only the id and the target count are filled in. The wording has to come from the quest's
        // master data, and the 7 is a number that can be recognised in the result.
        VnQuestEntity::Quest quest;
        quest.id = id;
        quest.max = 7;
        return helper.createQuestConditionString(quest);
    };
    // A quest added to the master data without words for its condition fails here under its own
    // name. An unknown id such as 9999 has to give no text at all.
    for (const auto& master : game.entity<VnQuestMasterEntity>().quests)
        EXPECT_TRUE(textOf(master.id)) << master.name;
    EXPECT_TRUE(textOf(3).value_or("").ends_with(", mission 3 ×7"));
    EXPECT_FALSE(textOf(9999));
}

TEST(BaseJourney, TheToDoListOrdersItsKindsAndSendsHomeWhenEmpty)
{
    BaseGame game;
    game.enter();
    // Six recommendations come in, deliberately out of order, with type 4 twice. Five are counted,
    // as many as there are different types, and the labels at 0, 2 and 4 check the first, middle
    // and last place.
    game.answerWith("recommend/list",
                    R"({"recommends": [{"id": 1, "type": 9}, {"id": 1, "type": 7}, {"id": 1, "type": 8},
        {"id": 1, "type": 4}, {"id": 2, "type": 4}, {"id": 1, "type": 2}]})");
    game.open(Status::TodoList);
    EXPECT_EQ(game.textOf("possessionValueLabel"), "5 to do");
    EXPECT_EQ(game.textOf("toDoLabel", 0), message("TODO_MSG_GERIRA"));
    EXPECT_EQ(game.textOf("toDoLabel", 2), message("TODO_MSG_UNREAD_QUEST"));
    EXPECT_EQ(game.textOf("toDoLabel", 4), message("TODO_MSG_DISCOUNT_GACHA"));

    game.answerWith("recommend/list", R"({"recommends": []})");
    game.open(Status::TodoList);
    // An empty list raises a dialog, and confirming it is what leads home.
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

TEST(BaseJourney, SoulsAreExchangedForAUnit)
{
    BaseGame game;
    game.enter();
    game.tapWidget("shortcutShopButton");
    ASSERT_TRUE(game.reaches(Status::Shop));
    game.screenshot("shop/coins");
    game.tapWidget("Button_2");
    // The account is fetched for other reasons too.
    game.request(VnAPI::UserData);
    EXPECT_FALSE(game.shows("You received"));

    // A copy, because the exchange refreshes the entity's own list. The iterator found next points
    // into this copy and is used to the end of the test.
    const auto offers = game.entity<VnExchangeEntity>().exchanges;
    const auto offer =
        std::ranges::find_if(offers, [](const auto& each) { return each.product.type == REWARD_TYPE::Unit; });
    ASSERT_NE(offer, offers.end());
    const int souls = game.user().getLegacySoul();
    const std::size_t units = game.entity<VnDigUnitEntity>().getUnitList().size();
    // Rows stand in the order of the offers and there is no spacer here, so the offer's position
    // is also its row.
    Widget* row = game.screen().currentListView()->item(static_cast<int>(offer - offers.begin()));
    game.scrollTo(*row);
    // Each row has a button of this name, so it is looked up inside the chosen row and not on the
    // whole screen.
    game.tapWidget(*row->find("receiveButton"));
    game.wait(0.3f);
    game.screenshot("shop/exchange_question");
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("You received\n" + rewardName(offer->product)); }));
    EXPECT_EQ(game.user().getLegacySoul(), souls - offer->cost.front().num);
    game.tapWidget("yesButton");
    game.awaitAnswers();
    game.screenshot("shop/exchange");
    // An offer that can be taken only once is marked as obtained afterwards, while a repeatable
    // one must not be. The equality covers both, whichever kind was found first.
    EXPECT_EQ(game.shows(message("GAME_WORD_OBTAINED")), offer->isOnce);

    // A finger that wanders less than half the icon still holds it.
    const Widget* held = game.widgetInSight("ImageIcon", static_cast<int>(offer - offers.begin()));
    const engine::Point icon = held->toWorld(held->localBounds().centre());
    game.drag(icon, icon + engine::Point{40, 0}, 0.6f);
    ASSERT_TRUE(game.reaches(Status::DetailFromShop));
    EXPECT_EQ(game.textOf("unitNameLabel"), rewardName(offer->product));
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::Shop));
    EXPECT_NE(game.widgetInSight("receiveButton"), nullptr);

    // Opening the unit list brings the client's units up to date, so the exchanged one is counted
    // only after this.
    game.open(Status::UnitList);
    EXPECT_EQ(game.entity<VnDigUnitEntity>().getUnitList().size(), units + 1);
}

TEST(BaseJourney, TheUnitBoxGrowsOnlyWhenTheServerSaysSo)
{
    BaseGame game;
    game.open(Status::Shop);
    // Exactly the price, so that the expansion leaves nothing over.
    game.edit([&](server::Context& context) {
        context.player().paidGold = 0;
        context.player().freeGold = game.user().getUnitExtendedPrice();
    });
    // The edit changes the server only. The client has to fetch the account and open the shop
    // again before its buttons reflect the new gold.
    game.request(VnAPI::UserData);
    game.open(Status::Shop);
    game.tapWidget("Button_3");
    game.screenshot("shop/unit_box");
    const int size = game.user().getMaxUnit();
    const int coins = premium();
    // Answers are awaited twice, so that a request sent in response to the first answer is
    // finished too before anything is checked.
    const auto expand = [&] {
        game.tapWidget("blank_btn1/button");
        game.tapWidget("yesButton");
        game.awaitAnswers();
        game.awaitAnswers();
    };

    // The prepared error is used up by the first attempt, which must not report success. The
    // second attempt reaches the real server and goes through.
    game.answerWith("shop/max_unit_extend", R"({"error": 170999})");
    expand();
    EXPECT_FALSE(game.shows(message("GAME_MESS_0042")));

    expand();
    game.screenshot("shop/unit_box_done");
    EXPECT_EQ(game.user().getMaxUnit(), size + 5);
    // The gold was set to exactly one price, so what remains here is 0.
    EXPECT_EQ(premium(), coins - game.user().getUnitExtendedPrice());
    EXPECT_EQ(game.textOf("srcValueLabel"), std::to_string(size));
    EXPECT_EQ(game.textOf("dstValueLabel"), std::to_string(size + 5));
    // No coin is left for another, which is what is told; the reload is what is offered.
    EXPECT_TRUE(game.shows(message("GAME_MESS_0041")));
    EXPECT_EQ(game.widgetInSight("blank_btn3/button"), nullptr);
    EXPECT_NE(game.widgetInSight("blank_btn2/button"), nullptr);

    // It is the price that decides what is affordable, to the last coin.
    for (const int lacking : {0, 1}) {
        game.edit([&](server::Context& context) {
            context.player().paidGold = 0;
            context.player().freeGold = game.user().getUnitExtendedPrice() - lacking;
        });
        game.request(VnAPI::UserData);
        // Selects the unit box tab in advance, so the shop opens on it without a tap.
        game.selections().selectedTabShop = 3;
        game.open(Status::Shop);
        EXPECT_EQ(game.widgetInSight("blank_btn1/button") != nullptr, lacking == 0);
    }
    game.tapWidget("blank_btn3/button");
    EXPECT_FALSE(game.widgetInSight("Button_1")->isBright());
}

} // namespace
} // namespace velorn

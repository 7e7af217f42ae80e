// The mail box: friend requests, letters, presents and the rescue log.

#include "driver/base_game.h"
#include "engine/gui/list_view.h"
#include "engine/gui/scroll_panel.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/social/vn_mail_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/scene/base/social/vn_base_network_station_message_list_layer.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/core/context.h"
#include "server/player/social.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

// Simulated players of the server's catalogue.
constexpr int kMarigold = 1;
constexpr int kOldTom = 2;
constexpr int kWren = 3;
constexpr int kJuniper = 5;
constexpr int kDeepDiver = 6;
constexpr int kScholarMole = 15;

// A failed ASSERT_TRUE returns from this helper alone, which is why it is void. The calling test
// goes on, so its own checks would then fail as well.
void openMail(BaseGame& game)
{
    game.enter();
    game.tapWidget("inOutButton");
    game.wait(0.5f);
    game.tapWidget("mailButton");
    ASSERT_TRUE(game.reaches(Status::Mail));
    game.wait(0.5f);
}

// For taps that ask the server something. The two steps after the answer let the screen rebuild
// its rows before they are read. The index picks among shown widgets that share a name.
void tapAndWait(BaseGame& game, std::string_view widget, int index = 0)
{
    game.tapWidget(widget, index);
    game.awaitAnswers();
    game.step(2);
}

/// Brings the nth shown widget of that name into sight, and taps it.
void scrollAndTap(BaseGame& game, std::string_view widget, int index)
{
    const std::vector<gui::Widget*> found = game.shownWidgets(widget);
    // Keeps the access below in range. A negative index becomes a huge number through the cast, so
    // it fails here too.
    ASSERT_GT(found.size(), static_cast<std::size_t>(index)) << widget;
    game.scrollTo(*found[index]);
    // The tap aims at where the widget is, so the list has to come to rest first.
    game.wait(0.5f);
    game.tapWidget(*found[index]);
    game.awaitAnswers();
    game.step(2);
}

// The uid is compared because looking up a stranger still returns an entry, just not one with that
// uid.
bool isFriend(BaseGame& game, int uid)
{
    return game.entity<VnFriendEntity>().getFriendFromUid(uid).user.uid == uid;
}

// A button that is switched off is both dead to touch and tinted, so both are asked for. It looks
// at the first shown widget of that name, and at() throws if there is none.
bool pressable(BaseGame& game, std::string_view widget)
{
    const gui::Widget* found = game.shownWidgets(widget).at(0);
    return found->isTouchEnabled() && found->color() == engine::kWhite;
}

// Walks through the pages, then answers two requests in opposite ways, and checks the friend list,
// the rows and the server's mailbox after them.
TEST(SocialJourney, AFriendRequestIsAcceptedAndAnotherDeclinedByMail)
{
    BaseGame game;
    openMail(game);
    EXPECT_EQ(game.textOf("CurrentPageLabel"), "1");
    EXPECT_EQ(game.textOf("MaxPageLabel"), "2");
    EXPECT_FALSE(pressable(game, "PrevButton"));
    EXPECT_TRUE(pressable(game, "NextButton"));
    game.screenshot("mail/inbox");

    tapAndWait(game, "NextButton");
    EXPECT_EQ(game.textOf("CurrentPageLabel"), "2");
    EXPECT_TRUE(pressable(game, "PrevButton"));
    EXPECT_FALSE(pressable(game, "NextButton"));
    EXPECT_TRUE(game.shows("A word from the foreman"));
    game.screenshot("mail/page_2");
    // Back to the first page, as the requests answered below are listed there.
    tapAndWait(game, "PrevButton");

    // The newest request is DeepDiver's, then Juniper's.
    ASSERT_EQ(game.shownWidgets("acceptButton").size(), 3u);
    EXPECT_FALSE(isFriend(game, kDeepDiver));
    game.tapWidget("acceptButton");
    EXPECT_TRUE(game.shows("DeepDiver"));
    game.screenshot("mail/accept");
    tapAndWait(game, "yesButton");
    // A second round of waiting, because the steps after the first answer may send further
    // requests, and the friend list and rows are read right after this.
    game.awaitAnswers();
    game.step(2);
    EXPECT_TRUE(isFriend(game, kDeepDiver));
    EXPECT_EQ(game.shownWidgets("acceptButton").size(), 2u);

    // The accepted request has left the list, so the first decline button now belongs to Juniper.
    game.tapWidget("declineButton");
    tapAndWait(game, "yesButton");
    game.awaitAnswers();
    game.step(2);
    EXPECT_EQ(game.shownWidgets("declineButton").size(), 1u);
    EXPECT_FALSE(isFriend(game, kJuniper));
    game.edit([](server::Context& context) {
        const auto& mails = context.state<server::Mailbox>().mails;
        // Asks the server's own mailbox, since a row that had merely vanished from the screen
        // would pass the check above.
        EXPECT_FALSE(context.state<server::Mailbox>().hasRequestFrom(kJuniper));
        EXPECT_EQ(mails.size(), 11u);
    });

    // No rescue was recorded in this test, so the log shows its message for an empty list.
    tapAndWait(game, "Button_2");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0079")));
    EXPECT_FALSE(game.shows(message("GAME_MESS_0077")));
    game.screenshot("mail/no_rescuers");

    // The new friend can be written to at once.
    tapAndWait(game, "Button_3");
    EXPECT_TRUE(game.shows("DeepDiver"));
    // The friend list is not divided into pages, so the panel for turning them is gone.
    EXPECT_FALSE(game.widgetInSight("pagePanel"));
    game.screenshot("mail/friends");
}

// Follows one letter from opening to reply, then the cases around it: a refused text, a long
// letter, a sender who is no longer a friend, and a letter started from the friend list.
TEST(SocialJourney, AReplyGoesToTheSenderUnderTheSendersName)
{
    BaseGame game;
    openMail(game);
    // Whoever was chosen last on the friend screens has nothing to do with it.
    game.entity<VnFriendEntity>().selectedUid = kOldTom;

    // Empties the record of requests, so that the check below sees only what opening the letter
    // sends.
    game.takeRequests();
    tapAndWait(game, "receiveButton");
    EXPECT_EQ(game.takeRequests(), std::vector<std::string>{"mail/open"});
    EXPECT_EQ(game.textOf("titleLabel"), "Wren");
    EXPECT_TRUE(pressable(game, "threeButton"));
    EXPECT_FALSE(game.widgetInSight("alreadyGetLabel"));
    const auto* text = dynamic_cast<gui::ScrollPanel*>(game.shownWidgets("ScrollView").at(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->childWidgets().at(0)->size().height, 70) << "one line, after the blank one";
    game.screenshot("mail/letter");

    // In a friend's letter this button replies; the editor it opens carries the sender's name in
    // its heading.
    game.tapWidget("threeButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.isEditing(); }));
    EXPECT_NE(game.editorHeading().find("Wren"), std::string::npos);
    // The escapes at the end form a single four-byte UTF-8 character. The text is turned down
    // because of it: a letter with the same opening but without that character is accepted below.
    game.enterText("Race you to the bottom! \xF0\x9F\x98\x80");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0070")));
    game.tapWidget("yesButton");

    // Read now, so it opens without asking the server.
    game.tapWidget("receiveButton");
    game.step(2);
    EXPECT_TRUE(game.takeRequests().empty());
    game.tapWidget("threeButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.isEditing(); }));
    const std::string letter = "Race you to the bottom! I found a lantern on the way down and I will show it to you.";
    game.enterText(letter);
    EXPECT_TRUE(game.shows("Race you to the bottom!"));
    // The dialog is only searched for the opening words, so the full text is compared here, where
    // it is kept for sending.
    EXPECT_EQ(game.entity<VnMailEntity>().message, letter);
    game.screenshot("mail/confirm");
    tapAndWait(game, "yesButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0071")));
    // The letter goes to Wren, although OldTom was left as the selected friend at the start of the
    // test.
    EXPECT_EQ(game.entity<VnMailEntity>().friendUid, kWren);
    game.tapWidget("yesButton");

    // A row shows the first line; the dialog shows it all, and it scrolls.
    scrollAndTap(game, "receiveButton", 2);
    EXPECT_EQ(game.textOf("titleLabel"), "OldTom");
    game.tapWidget("twoButton");

    // Holding the sender's digger shows it.
    game.hold(game.widgetInSight("imagePanel")->worldPosition(), 0.6f);
    ASSERT_TRUE(game.reaches(Status::DetailFromMail));
    // The name comes from the other player's data, which is filled in for the sender whose digger
    // was held.
    EXPECT_TRUE(game.shows(game.user().otherPlayer.unit.name));
    game.screenshot("mail/leader");
    game.pressBack();
    ASSERT_TRUE(game.reaches(Status::Mail));

    // Once they are no longer friends, there is no replying.
    game.edit([](server::Context& context) { context.state<server::Friends>().uids.erase(kWren); });
    // The edit changed only the server. Turning the page and coming back fetches the mails anew,
    // and with them the fact that Wren is no friend any more.
    tapAndWait(game, "NextButton");
    tapAndWait(game, "PrevButton");
    game.tapWidget("receiveButton");
    EXPECT_EQ(game.textOf("titleLabel"), "Wren");
    // The same letter as at the start of the test, where this button could be pressed.
    EXPECT_FALSE(pressable(game, "threeButton"));
    game.tapWidget("twoButton");

    // From the friend list, a letter goes to the friend that was tapped.
    tapAndWait(game, "Button_3");
    game.tap(*game.findText("OldTom"));
    ASSERT_TRUE(game.waitUntil([&] { return game.isEditing(); }));
    EXPECT_NE(game.editorHeading().find("OldTom"), std::string::npos);
    game.cancelText();
    // Cancelling is not the same as entering a text that is turned down, so the message for that
    // must stay away.
    EXPECT_FALSE(game.shows(message("GAME_MESS_0070")));
}

// The guild's emblem opens its letter as a sender's digger does, but there is no digger to hold up.
TEST(SocialJourney, TheGuildsEmblemOpensItsLetterAndShowsNoDigger)
{
    BaseGame game;
    openMail(game);
    const auto& page = game.entity<VnMailEntity>().mails;
    // Searches by the type field through a projection, so the test does not depend on where the
    // letter stands on the page.
    const auto letter = std::ranges::find(page, VnMailEntity::MailType::Administration, &VnMailEntity::MailData::type);
    ASSERT_NE(letter, page.end());
    // A row's panel carries the position of its mail on the page as its action tag, which is how
    // the emblem is found below.
    const auto index = static_cast<int>(letter - page.begin());
    gui::Widget* emblem = nullptr;
    for (gui::Widget* panel : game.shownWidgets("imagePanel")) {
        // Other rows have panels of the same name, so the tag picks the right one, and the touch
        // check makes sure that it can be pressed at all.
        if (panel->isTouchEnabled() && panel->actionTag() == index)
            emblem = panel;
    }
    ASSERT_TRUE(emblem);
    game.scrollTo(*emblem);
    game.wait(0.5f);

    game.tap(*emblem);
    game.awaitAnswers();
    game.step(2);
    EXPECT_EQ(game.textOf("titleLabel"), message("GAME_WORD_THAN_ADMINISTRATION"));
    game.tapWidget("twoButton");

    // Forgets the requests made by opening the letter, so only those caused by the hold are looked
    // at.
    game.takeRequests();
    // hold takes a point on the screen, so the middle of the emblem is converted from its own
    // coordinates.
    game.hold(emblem->toWorld(emblem->localBounds().centre()), 0.6f);
    game.awaitAnswers();
    game.step(2);
    const std::vector<std::string> sent = game.takeRequests();
    // Only the request for a player's data is counted, so that any other request in the meantime
    // does not upset the test. Staying on the mail screen shows that no detail screen opened
    // either.
    EXPECT_EQ(std::ranges::count(sent, "user/simple_data"), 0);
    EXPECT_EQ(game.status(), Status::Mail);
}

TEST(SocialJourney, AStoredTabThatNamesNoneOpensTheReceivedMail)
{
    BaseGame game;
    game.enter();
    // The mail screen's tabs are numbered from 1 to 3, so 9 matches none of them. It is saved
    // before the screen opens, as a choice from an earlier visit would be.
    game.selections().selectedTabMail = 9;
    game.selections().save();
    game.open(Status::Mail);
    EXPECT_EQ(game.screen().currentListView()->tag(), 1);
}

TEST(SocialJourney, TheRescueLogLeadsToAFriendRequest)
{
    BaseGame game;
    game.edit([](server::Context& context) {
        auto& records = context.state<server::RescueHistory>().records;
        // Marigold is not a friend and OldTom is, so the two rows lead to the two different
        // dialogs below. The 2 in the third field comes back in the text of Marigold's row.
        records.push_back({kMarigold, context.now() - 3 * server::kHour, 2, {19, 2, 6, 14}});
        records.push_back({kOldTom, context.now() - 2 * server::kDay, 0, {6, 13, 10, 12}});
    });
    openMail(game);
    tapAndWait(game, "Button_2");
    EXPECT_TRUE(game.shows("Marigold"));
    EXPECT_TRUE(game.shows(message("GAME_PARAM_FAILURE_INT", 2)));
    game.screenshot("mail/rescuers");

    game.tap(*game.findText("Marigold"));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0080", "Marigold")));
    game.screenshot("mail/rescuer");
    tapAndWait(game, "yesButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0140")));
    game.screenshot("mail/applied");
    game.tapWidget("yesButton");

    // A refusal that the player's own full list explains.
    game.answerWith("friend/apply", R"({"failed": 3})");
    // The row stays in the log after a request was sent, so it can be tapped again to meet the
    // refusal.
    game.tap(*game.findText("Marigold"));
    tapAndWait(game, "yesButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0186")));
    game.tapWidget("yesButton");

    // A friend already: nothing to ask.
    game.tap(*game.findText("OldTom"));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0080", "OldTom")));
    // With nothing to ask there is nothing to decline, so only the confirming button is shown.
    EXPECT_FALSE(game.widgetInSight("noButton"));
    game.tapWidget("yesButton");
}

TEST(SocialJourney, AUnitFromTheMailIsInTheBookAndTheUnitList)
{
    BaseGame game;
    // Recorded before the game is entered, so that the monster book has an entry 101 to open near
    // the end of the test.
    game.edit([](server::Context& context) { context.state<server::Progress>().defeatedMonsters = {{101, 3}}; });
    openMail(game);
    // Counts afresh on each call, because the unit list changes during the test. The player may
    // own such a unit already, so the test compares counts instead of asking whether there is one.
    const auto moles = [&] {
        return std::ranges::count(game.entity<VnDigUnitEntity>().getUnitList(), kScholarMole,
                                  &VnDigUnitEntity::Unit::masterId);
    };
    const std::size_t unitsBefore = game.entity<VnDigUnitEntity>().getUnitList().size();
    const auto molesBefore = moles();
    // The book as it was read before: it lists every unit but the one that the letter brings. The unit list will have
    // been fetched again before the book is opened, so it is the unit that tells the book to fetch its list again.
    auto& book = game.entity<VnCollectionEntity>().units.entries;
    book.clear();
    for (const VnDigUnitEntity::Unit& unit : game.entity<VnDigUnitEntity>().getUnitList()) {
        // Entries are numbered from 1 in the order they are added. A Scholar Mole that is owned
        // already is left out too, so finding it in the book later proves that the list was
        // fetched again.
        if (unit.masterId != kScholarMole)
            book.push_back({static_cast<int>(book.size()) + 1, unit.masterId, 1});
    }

    // The third letter of the guild brings the Scholar Mole.
    scrollAndTap(game, "receiveButton", 5);
    EXPECT_TRUE(game.shows("A tutor for your diggers"));
    // In a letter with a present the same button that replies to a friend receives the contents.
    tapAndWait(game, "threeButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0027")));
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(kScholarMole).name));
    game.screenshot("mail/received");
    game.tapWidget("yesButton");
    game.awaitAnswers();
    game.step(2);

    // Receiving neither removes the letter nor moves it, so the same index opens it again, now
    // with the label in place and the button dead.
    scrollAndTap(game, "receiveButton", 5);
    EXPECT_TRUE(game.widgetInSight("alreadyGetLabel"));
    EXPECT_FALSE(pressable(game, "threeButton"));
    game.screenshot("mail/already_received");
    game.tapWidget("twoButton");

    // Again, as the server would answer a mail that was received elsewhere meanwhile.
    game.answerWith("mail/receive", R"({"error": 110004, "received_contents": []})");
    game.tapWidget("Button_2");
    game.tapWidget("Button_1");
    scrollAndTap(game, "receiveButton", 4);
    tapAndWait(game, "threeButton");
    // This refusal is shown with its code, and the message for a successful receipt must not
    // appear beside it.
    EXPECT_TRUE(game.shows(message("GAME_MESS_0128", 110004)));
    EXPECT_FALSE(game.shows(message("GAME_MESS_0027")));
    game.tapWidget("yesButton");
    game.scrollTo(*game.shownWidgets("receiveButton").at(5));
    game.wait(0.5f);
    game.screenshot("mail/read");
    game.answerWith("mail/receive", R"({"error": 110005, "received_contents": []})");
    // The same letter as before: the first refusal did not use up its button, so it can be tried
    // once more with another answer.
    scrollAndTap(game, "receiveButton", 4);
    tapAndWait(game, "threeButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0075")));
    // The answer 110005 brings up a dialog with a way to the sale screen, instead of the plain
    // message that 110004 gave.
    game.tapWidget("blank_btn3/button");
    ASSERT_TRUE(game.reaches(Status::UnitSale));

    game.tapWidget("shortcutTresureButton");
    ASSERT_TRUE(game.reaches(Status::TreasureList));
    game.tapWidget("Button_4");
    ASSERT_TRUE(game.reaches(Status::BookByType));
    game.wait(0.5f);
    // Items in the book are tagged with the id of what they show, here the monster recorded as
    // defeated at the start.
    game.tap(*game.shown<VnScrollFrame>()->getItemByTag(101));
    ASSERT_TRUE(game.reaches(Status::MonsterDetail));
    game.screenshot("mail/monster");
    game.pressBack();
    ASSERT_TRUE(game.reaches(Status::BookByType));
    tapAndWait(game, "UnitButton");
    game.wait(0.5f);
    // The book prepared above lacked this unit, so it can only be here if receiving it made the
    // book ask for its list again.
    EXPECT_TRUE(game.shown<VnScrollFrame>()->getItemByTag(kScholarMole));
    game.screenshot("mail/book_units");

    game.open(Status::UnitList);
    // Exactly one more: the two refused receipts must not have added anything. The count of moles
    // below shows that the new unit is the one from the letter.
    EXPECT_EQ(game.entity<VnDigUnitEntity>().getUnitList().size(), unitsBefore + 1);
    EXPECT_EQ(moles(), molesBefore + 1);
}

} // namespace
} // namespace velorn

// The friend screen, a friend's profile, the search by friend code and the invitations, and a letter to a new friend.

#include "driver/base_game.h"
#include "engine/gui/loading_bar.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/social/vn_mail_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_device.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"
#include "server/core/context.h"
#include "server/player/account.h"
#include "server/player/simulated_players.h"
#include "server/player/social.h"

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

// Players of the server's catalog.
constexpr int kMarigold = 1;
// The code is typed and pasted as plain digits, and the box shows it in groups of three, as 104
// 729 001.
constexpr int kMarigoldCode = 104729001;
constexpr int kOldTom = 2;
constexpr int kWren = 3;

// Adds the friend screen's recurring steps to the base game. An ASSERT that fails in one of them
// ends only that step, and the test itself goes on.
class FriendGame : public BaseGame {
public:
    /// From the home screen, through the shortcut bar.
    void openSearchTab()
    {
        // Starting from the home screen gives the same way in, whatever the test did before.
        open(Status::Home);
        tapWidget("shortcutFriendButton");
        ASSERT_TRUE(reaches(Status::FriendList));
        tapWidget("Panel_Tabs/Button_2");
        step();
    }

    /// Taps a code's box and types into the editor.
    void typeCode(std::string_view box, std::string text)
    {
        tapWidget(box);
        // Without an open editor the text would have nowhere to go, so the step stops here.
        ASSERT_TRUE(isEditing());
        enterText(std::move(text));
        wait(0.2f);
    }

    // The clipboard is filled before the tap, because the button reads it at that moment. Whether
    // the text was accepted is left to the caller, who looks for either the box's text or a
    // message.
    void paste(std::string_view button, std::string_view text)
    {
        VnDevice::clipPasteText(text);
        tapWidget(button);
        wait(0.2f);
    }

    void bringIntoSight(std::string_view path)
    {
        // Widgets scrolled out of view are found as well. The check for an empty result comes
        // before front(), which needs at least one element.
        const std::vector<Widget*> found = shownWidgets(path);
        ASSERT_FALSE(found.empty()) << path;
        scrollTo(*found.front());
        wait(0.5f);
    }

    /// Closes the dialog that is open with its one button.
    void closeDialog()
    {
        tapWidget("yesButton");
        step();
    }

    // Asks the server's own record and not the game's list, so a test can tell a change that was
    // carried out from one that is merely shown. The edit has run by the time the result is
    // returned.
    bool friendsOnServer(int uid)
    {
        bool friends = false;
        edit([&](server::Context& context) { friends = server::isFriend(context, uid); });
        return friends;
    }

    // Returns the game's own copy by value, so each call shows the state at that moment and an
    // earlier result does not change.
    static VnFriendEntity::Friend friendOf(int uid) { return entity<VnFriendEntity>().getFriendFromUid(uid); }
};

TEST(SocialJourney, ACodeIsSearchedForAndTheFoundPlayerAskedToBeAFriend)
{
    FriendGame game;
    game.openSearchTab();
    EXPECT_EQ(game.selections().selectedTabFriend, 2);
    EXPECT_EQ(game.textOf("contentLabel"), message("GAME_WORD_FRIEND_SEARCH_INVITE"));
    // The label shows the player's code in groups, while the copy button below puts the bare
    // digits on the clipboard, ready to be pasted elsewhere.
    EXPECT_EQ(game.textOf("seekPanel/idLabel"), game.entity<VnUserEntity>().getInviteCodeSring());
    game.screenshot("friends/search");

    game.tapWidget("copyButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0063")));
    EXPECT_EQ(VnDevice::getClipText(), game.entity<VnUserEntity>().getInviteCodeDigitString());
    game.closeDialog();

    game.takeRequests();
    game.tapWidget("searchButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0166")));
    game.closeDialog();
    EXPECT_TRUE(game.takeRequests().empty()) << "an empty code stays here";

    game.tapWidget("searchIdUnderPanel");
    EXPECT_EQ(game.editorHeading(), message("GAME_WORD_INPUT_9CODE"));
    // Short input is filled up with zeros to nine digits, so 42 becomes 000 000 042 and counts as
    // a complete code.
    game.enterText("42");
    game.wait(0.2f);
    EXPECT_EQ(game.textOf("searchIdField"), "000 000 042");
    game.tapWidget("searchButton");
    EXPECT_TRUE(game.shows(message("NOT_FOUND_USER_ERROR")));
    game.closeDialog();
    // A failed search clears the box back to its hint, so the next code starts from nothing.
    EXPECT_EQ(game.textOf("searchIdField"), message("GAME_MESS_0167"));
    // The search above did reach the server, so the record is emptied before the paste is judged.
    game.takeRequests();

    game.paste("seekPanel/pasteButton", "1047290011");
    EXPECT_TRUE(game.shows(message("ERR_PASTE_STRING"))) << "ten digits are no code";
    game.closeDialog();
    EXPECT_TRUE(game.takeRequests().empty());

    // The player's own code is well formed, so only the search itself can turn it down.
    game.typeCode("searchIdUnderPanel", game.entity<VnUserEntity>().getInviteCodeDigitString());
    game.tapWidget("searchButton");
    EXPECT_TRUE(game.shows(message("CANT_USE_MINE_INVITE_CODE_ERROR")));
    game.closeDialog();
    EXPECT_EQ(game.textOf("searchIdField"), message("GAME_MESS_0167"));

    game.paste("seekPanel/pasteButton", "104729001");
    EXPECT_EQ(game.textOf("searchIdField"), VnStringTool::make9DigitString(kMarigoldCode));
    game.tapWidget("searchButton");
    ASSERT_TRUE(game.reaches(Status::FriendSearchDetail));
    EXPECT_TRUE(game.shows("Marigold"));
    // The same button serves strangers and friends: here it offers an application, on a friend's
    // profile it sets the favourite.
    EXPECT_EQ(game.textOf("favoriteButton/btn_label_white"), message("GAME_WORD_FRIEND_APPLICATION"));
    game.screenshot("friends/found");

    game.tapWidget("imagePanel");
    ASSERT_TRUE(game.reaches(Status::DetailFromFriendDetail));
    game.screenshot("friends/found_leader");
    game.tapWidget("backButton");
    // The way back leads to the plain profile status and not to the search's, so the button's text
    // is checked again to see that the player still counts as a stranger.
    ASSERT_TRUE(game.reaches(Status::FriendDetail));
    EXPECT_EQ(game.textOf("favoriteButton/btn_label_white"), message("GAME_WORD_FRIEND_APPLICATION"))
        << "still the search result";

    game.tapWidget("favoriteButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0140")));
    game.screenshot("friends/applied");
    game.closeDialog();
    ASSERT_TRUE(game.reaches(Status::FriendSearch));
    EXPECT_TRUE(game.widgetInSight("seekPanel"));

    // The same player is asked a second time while the first application is open, which brings a
    // different message.
    game.paste("seekPanel/pasteButton", "104729001");
    game.tapWidget("searchButton");
    ASSERT_TRUE(game.reaches(Status::FriendSearchDetail));
    game.tapWidget("favoriteButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0142")));
    game.closeDialog();

    // A simulated player answers after a fixed delay, and one more on the clock makes sure that it
    // has passed.
    game.advanceWallClock(server::kSimulatedAnswerDelay + 1);
    game.open(Status::FriendList);
    EXPECT_TRUE(game.widgetInSight("seekPanel")) << "the tab is kept";
    game.tapWidget("Panel_Tabs/Button_1");
    EXPECT_TRUE(game.shows("Marigold")) << "she said yes";
    // The name in the list shows the game's side, this the server's.
    EXPECT_TRUE(game.friendsOnServer(kMarigold));
}

TEST(SocialJourney, AFavouriteStaysUntilItIsGivenUpAndThenTheFriendCanBeRemoved)
{
    FriendGame game;
    // The tab and the sort key are saved before the screen is opened, as it takes both from the
    // selections. Play time is the last key, so a single press shows the step back to the first.
    game.selections().selectedTabFriend = 1;
    game.selections().friendSortType = VnFriendEntity::SortType::PlayTime;
    game.selections().save();
    game.open(Status::FriendList);
    const int most = game.entity<VnUserEntity>().getMaxFriend();
    EXPECT_EQ(game.textOf("friendValueLabel"), formatText("2/%d", most));
    EXPECT_EQ(game.textOf("sortValueLabel"), message("GAME_WORD_PLAY_TIME"));
    EXPECT_FALSE(game.shows(message("GAME_MESS_0062")));
    game.screenshot("friends/list");

    game.tapWidget("sortButton");
    EXPECT_EQ(game.selections().friendSortType, VnFriendEntity::SortType::UnitRare) << "after the last, the first";
    EXPECT_EQ(game.textOf("sortValueLabel"), message("GAME_WORD_RARE"));

    // Wren's leader is a Squire, who is the rarer.
    game.tap(*game.findText("Wren"));
    ASSERT_TRUE(game.reaches(Status::FriendDetail));
    // The selected uid is what the profile is drawn from, so it must be the tapped friend's.
    EXPECT_EQ(game.entity<VnFriendEntity>().selectedUid, kWren);
    EXPECT_EQ(game.textOf("favoriteButton/btn_label_white"), message("GAME_WORD_FAVORITE_REGISTRATION"));
    game.screenshot("friends/profile");

    game.tapWidget("favoriteButton");
    game.awaitAnswers();
    EXPECT_EQ(game.friendOf(kWren).user.favorite, 1);
    EXPECT_EQ(game.textOf("favoriteButton/btn_label_white"), message("GAME_WORD_FAVORITE_CANCELLATION"));
    EXPECT_FALSE(game.widgetInSight("friendCancellButton")->isTouchEnabled()) << "a favourite cannot be removed";
    // The list behind the profile is now out of date and is marked to be fetched again.
    EXPECT_TRUE(game.selections().needsUpdate(NeedUpdateKind::FriendList));
    game.screenshot("friends/favourite");

    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::FriendList));
    // Seven presses lead on from rarity to the favourites' key, which puts the friend just marked
    // at the top.
    for (int turn = 0; turn < 7; ++turn)
        game.tapWidget("sortButton");
    EXPECT_EQ(game.textOf("sortValueLabel"), message("GAME_WORD_FAVORITES"));
    EXPECT_EQ(game.textOf("nameLabel"), "Wren") << "favourites first";

    game.tap(*game.findText("Wren"));
    ASSERT_TRUE(game.reaches(Status::FriendDetail));
    game.tapWidget("favoriteButton");
    game.awaitAnswers();
    EXPECT_EQ(game.friendOf(kWren).user.favorite, 0);
    // Giving up the favourite opens the removal again. It is asserted because the steps below
    // depend on the button.
    ASSERT_TRUE(game.widgetInSight("friendCancellButton")->isTouchEnabled());
    game.tapWidget("friendCancellButton");
    EXPECT_TRUE(game.shows(message("FRIEND_ASK_DELETE_SURE")));
    game.screenshot("friends/remove");
    game.tapWidget("noButton");
    // Only the yes button sends the removal, so after a no the friendship still stands on the
    // server.
    EXPECT_TRUE(game.friendsOnServer(kWren));
    game.tapWidget("friendCancellButton");
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::FriendList));
    EXPECT_FALSE(game.friendsOnServer(kWren));
    // No removed friend stays selected: 0 stands for nobody.
    EXPECT_EQ(game.entity<VnFriendEntity>().selectedUid, 0);
    EXPECT_EQ(game.textOf("friendValueLabel"), formatText("1/%d", most));
    EXPECT_FALSE(game.shows("Wren"));
}

TEST(SocialJourney, ALeaderIsHeldForItsDetailAndItsSkillsAreExplained)
{
    FriendGame game;
    game.open(Status::FriendList);
    Widget* icon = game.widgetInSight("imagePanel");
    ASSERT_TRUE(icon);
    // The picture's tag carries the uid of the friend it belongs to, which the checks below use in
    // place of a name.
    const int owner = icon->tag();
    const engine::Point middle = icon->worldPosition() + icon->size().centre();

    game.press(middle);
    game.moveTo(middle + engine::Point{80, 0});
    // As long as the hold further down, so it is the 80 points of movement that keep the detail
    // from opening.
    game.wait(0.6f);
    EXPECT_EQ(game.status(), Status::FriendList) << "a finger that moved off is no hold";
    game.lift(middle + engine::Point{80, 0});
    ASSERT_TRUE(game.reaches(Status::FriendDetail)) << "but it is a tap";
    EXPECT_EQ(game.entity<VnFriendEntity>().selectedUid, owner);
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::FriendList));

    // The list takes over a drag, and the icon's cancelled touch opens the profile as a tap would.
    game.drag(middle, middle + engine::Point{0, 300}, 0.3f);
    ASSERT_TRUE(game.reaches(Status::FriendDetail));
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::FriendList));

    // The same point and the same time as before, but without movement, now lead to the leader's
    // detail.
    game.hold(middle, 0.6f);
    ASSERT_TRUE(game.reaches(Status::DetailFromFriendList));
    EXPECT_EQ(game.selections().selectFriendId, owner);
    EXPECT_TRUE(game.shows(VnDigUnitEntity::getUnitMasterFromId(game.friendOf(owner).unit.masterId).name));
    // The cast gives null for any other kind of widget, and the assertion stops the test before
    // the gauge is read.
    const auto* gauge = dynamic_cast<const engine::gui::LoadingBar*>(game.widgetInSight("expBar"));
    ASSERT_TRUE(gauge);
    EXPECT_GT(gauge->percent(), 0) << "the friend's digger is part of the way to its next level";
    EXPECT_LT(gauge->percent(), 100);
    game.screenshot("friends/leader_detail");
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::FriendList)) << "the lift after the hold opens nothing more";

    Widget* skill = game.widgetInSight("skillImageA");
    ASSERT_TRUE(skill);
    const engine::Point skillMiddle = skill->worldPosition() + skill->size().centre();
    game.press(skillMiddle);
    // The skill's own tag is not used: the friend's uid is on its parent, and the first skill
    // belongs to this picture.
    const int skillId = game.friendOf(skill->parent()->tag()).unit.skillIds[0];
    EXPECT_TRUE(game.shows(game.entity<VnDigSkillEntity>().getSkillMasterFromId(skillId).name));
    game.screenshot("friends/skill");
    game.lift(skillMiddle);
    EXPECT_FALSE(game.widgetInSight("skillBaloonPanel"));
    // Lifting the finger from a skill closes its balloon and does not open the friend's profile.
    EXPECT_EQ(game.status(), Status::FriendList);
}

TEST(SocialJourney, AnInviterIsNamedOnceAndTheInvitationRewardsAreShown)
{
    FriendGame game;
    // Two invited players are set before the screen opens, so that some rewards are earned and
    // others are not.
    game.edit([](server::Context& context) { context.state<server::Account>().invited = 2; });
    game.openSearchTab();
    game.bringIntoSight("inviteButton");
    const auto& invites = game.entity<VnFriendInviteMasterEntity>();
    // The total comes from the game's list of rewards, while the two are those set on the server
    // above.
    EXPECT_EQ(game.textOf("Label_INVITE_TITLE"),
              message("GAME_PARAM_INVITATION_PEOPLE_INT_PER_INT", 2, static_cast<int>(invites.rewardList.size())));

    game.tapWidget("inviteButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0166")));
    game.closeDialog();
    // The invitation refuses the player's own code just as the search does, and likewise clears
    // its box.
    game.paste("invitePanel/pasteButton", game.entity<VnUserEntity>().getInviteCodeDigitString());
    game.tapWidget("inviteButton");
    EXPECT_TRUE(game.shows(message("CANT_USE_MINE_INVITE_CODE_ERROR")));
    game.closeDialog();
    EXPECT_EQ(game.textOf("inviteCodeField"), message("GAME_MESS_0167"));

    game.tapWidget("inviteCodeUnderPanel");
    EXPECT_EQ(game.editorHeading(), message("GAME_WORD_INPUT_INVITATION_ID"));
    game.enterText(std::to_string(kMarigoldCode));
    game.wait(0.2f);
    game.screenshot("friends/invite_typed");
    game.tapWidget("inviteButton");
    game.awaitAnswers();
    EXPECT_TRUE(game.shows(message("GAME_MESS_0170")));
    game.screenshot("friends/invited");
    game.closeDialog();
    // The box now says that an inviter is registered, and both ways of entering another, button
    // and paste, are closed.
    EXPECT_EQ(game.textOf("inviteCodeField"), message("GAME_WORD_REGISTERED"));
    EXPECT_FALSE(game.widgetInSight("inviteButton")->isTouchEnabled());
    EXPECT_FALSE(game.widgetInSight("invitePanel/pasteButton")->isTouchEnabled());
    EXPECT_EQ(game.entity<VnUserEntity>().getInviteUid(), kMarigold);

    // Seven rewards take two rows, of which the second has three empty places.
    game.scrollTo(*game.shownWidgets("Panel_5").back());
    // A row holds five places, so seven rewards fill 5 + 2. The first place is used in both rows
    // and is found twice, the third only in the upper row and is found once.
    EXPECT_EQ(game.shownWidgets("Panel_1").size(), 2u);
    EXPECT_EQ(game.shownWidgets("Panel_3").size(), 1u);
    game.screenshot("friends/rewards");
    // The last second place is in the lower row, which makes it reward 5 + 2 = 7, and that one
    // needs seven players.
    game.tapWidget(*game.shownWidgets("Panel_2").back());
    EXPECT_EQ(game.textOf("Label_InviteUser"), message("GAME_PARAM_THE_INT_PEOPLES", 7));
    EXPECT_EQ(game.textOf("Label_ReceiveResult"), message("GAME_MESS_0144"));
    game.screenshot("friends/reward");
    game.tapWidget("yesButton");
    // The second place of the upper row is the reward for two players, which the two who have
    // joined just reach.
    game.tapWidget(*game.shownWidgets("Panel_2").front());
    EXPECT_EQ(game.textOf("Label_RewardInfo"), "Coins x10000");
    EXPECT_EQ(game.textOf("Label_ReceiveResult"), message("GAME_MESS_0143")) << "two have joined";
    game.screenshot("friends/reward_earned");
    game.tapWidget("yesButton");

    // Leaving the screen and coming back builds it anew, so the closed invitation must come from
    // the player's data and not from the old widgets.
    game.open(Status::Home);
    game.open(Status::FriendList);
    EXPECT_EQ(game.textOf("inviteCodeField"), message("GAME_WORD_REGISTERED")) << "once and for all";
}

TEST(SocialJourney, DuringAReviewTheSearchTabLeavesTheInvitationsOut)
{
    FriendGame game;
    // The flag is set before the screen is opened, so that the search tab is built without its
    // invitations.
    VnGameManager::getInstance().setUnderReview(true);
    // The friends are removed on the server first, so the list arrives empty and the screen has to
    // show its message for that.
    game.edit([](server::Context& context) { context.state<server::Friends>().uids.clear(); });
    game.open(Status::FriendList);
    EXPECT_TRUE(game.shows(message("GAME_MESS_0062")));
    EXPECT_EQ(game.textOf("friendValueLabel"), formatText("0/%d", game.entity<VnUserEntity>().getMaxFriend()));
    game.screenshot("friends/none");

    game.tapWidget("Panel_Tabs/Button_2");
    // The message about having no friends belongs to the first tab and must go when the tab
    // changes.
    EXPECT_FALSE(game.shows(message("GAME_MESS_0062")));
    EXPECT_EQ(game.textOf("contentLabel"), message("GAME_WORD_FRIEND_SEARCH"));
    EXPECT_FALSE(game.widgetInSight("invitePanel"));
    // The reward rows are left out along with the panel for the code.
    EXPECT_TRUE(game.shownWidgets("Panel_1").empty());
    game.screenshot("friends/search_in_review");
}

TEST(SocialJourney, AFriendFoundByCodeIsWrittenToAndAnEmojiIsRefused)
{
    FriendGame game;
    game.openSearchTab();
    game.paste("seekPanel/pasteButton", std::to_string(kMarigoldCode));
    game.tapWidget("searchButton");
    ASSERT_TRUE(game.reaches(Status::FriendSearchDetail));
    game.tapWidget("favoriteButton");
    // The application is sent by the tap before, and this closes its confirmation, which leads
    // back to the search.
    game.closeDialog();
    ASSERT_TRUE(game.reaches(Status::FriendSearch));
    // Once the delay has passed the application counts as accepted, so the player appears among
    // those who can be written to.
    game.advanceWallClock(server::kSimulatedAnswerDelay + 1);

    game.open(Status::Home);
    game.tapWidget("inOutButton");
    // The mail button comes into view through the one before, and needs this moment to settle.
    game.wait(0.5f);
    game.tapWidget("mailButton");
    ASSERT_TRUE(game.reaches(Status::Mail));
    game.tapWidget("Panel_Tabs/Button_3");
    game.awaitAnswers();
    game.step(2);
    const auto writeToMarigold = [&](std::string text) {
        game.tap(*game.findText("Marigold"));
        // The editor does not have to open at once, so the step waits for it before typing.
        ASSERT_TRUE(game.waitUntil([&] { return game.isEditing(); }));
        // The heading names the receiver, which shows that the letter is meant for the tapped
        // friend.
        EXPECT_NE(game.editorHeading().find("Marigold"), std::string::npos);
        game.enterText(std::move(text));
    };

    game.takeRequests();
    // The four escaped bytes are a single emoji in UTF-8. The rest of the text is plain, so the
    // emoji alone causes the refusal.
    writeToMarigold("Thank you for the Nerys! \xF0\x9F\x98\x80");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0070")));
    game.screenshot("friends/emoji_refused");
    game.closeDialog();
    EXPECT_TRUE(game.takeRequests().empty()) << "the refused letter stays here";

    writeToMarigold("Thank you for the Nerys! She found three sapphires.");
    // A letter that passes the check is sent only after this confirmation.
    game.tapWidget("yesButton");
    game.awaitAnswers();
    game.step(2);
    EXPECT_TRUE(game.shows(message("GAME_MESS_0071")));
    // The record was empty after the refusal, so exactly one letter has gone out.
    EXPECT_EQ(game.takeRequests(), std::vector<std::string>{"mail/send_to_friend"});
    EXPECT_EQ(game.entity<VnMailEntity>().friendUid, kMarigold);
    game.closeDialog();
}

} // namespace
} // namespace velorn

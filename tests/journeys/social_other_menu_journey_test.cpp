// The other menu and its pages, and the developer's scene.

#include "driver/base_game.h"
#include "engine/gui/label.h"
#include "engine/gui/slider.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_json.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dev/vn_dev_server_select_scene_controller.h"
#include "game/scene/dev/vn_dev_server_select_scene_layer.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

// Going through the other menu first lets a test call this from whatever page it is on. The
// assertion leaves only this helper, so after a failure the calling test still runs on.
void openPage(BaseGame& game, std::string_view button, Status page)
{
    game.open(Status::OtherMenu);
    game.tapWidget(button);
    ASSERT_TRUE(game.reaches(page));
}

// Polls, because a page's text can arrive later than the change of status that openPage() waits
// for.
bool pageShows(BaseGame& game, std::string_view text)
{
    return game.waitUntil([&] { return game.pageText().find(text) != std::string::npos; }, 5);
}

// Finds a label by the words it shows, for lists whose rows share their widget names.
void tapText(BaseGame& game, std::string_view text)
{
    const engine::Node* label = game.findText(text);
    ASSERT_TRUE(label) << text;
    game.tap(*label);
}

TEST(SocialJourney, TheOptionsSurviveARestart)
{
    // The directory outlives both processes and is what they share, so the values found by the
    // second run must have been written by the first.
    const test::TemporaryDirectory directory;
    const VnAudioController& audio = VnAudioController::getInstance();
    test::inFreshProcess([&] {
        BaseGame game({.dataDirectory = directory.path()});
        game.open(Status::OtherMenu);
        game.screenshot("other/menu");
        openPage(game, "optionButton", Status::Options);

        // A tap on the slider lands in its middle and gives about half the volume; the checks
        // allow a little over one per cent for the position.
        game.tapWidget("Slider_BGM_Volume");
        const engine::Point effects = game.widgetInSight("Slider_SE_Volume")->worldPosition();
        // The drag ends at the left edge of the screen, beyond the slider's end, so the value
        // stops at exactly 0 and can be compared without a tolerance.
        game.drag(effects, {0, effects.y});
        game.tapWidget("skillTouchButton");
        EXPECT_NEAR(audio.getBackgroundMusicVolume(), 0.5, 0.011);
        EXPECT_EQ(audio.getEffectsVolume(), 0);
        game.screenshot("other/options");
    });
    test::inFreshProcess([&] {
        BaseGame game({.dataDirectory = directory.path()});
        // Read before the options are opened, so the stored volumes have to be applied at the
        // start and not by the page.
        EXPECT_NEAR(audio.getBackgroundMusicVolume(), 0.5, 0.011);
        EXPECT_EQ(audio.getEffectsVolume(), 0);
        game.open(Status::Options);
        // The slider counts from 0 to 100 where the audio controller counts from 0 to 1.
        EXPECT_NEAR(static_cast<gui::Slider*>(game.widgetInSight("Slider_BGM_Volume"))->percent(), 50, 1);
        EXPECT_FALSE(game.entity<VnAudioEntity>().skillButton);
    });
}

TEST(SocialJourney, EachPageOfTheOtherMenuOpensAndLeadsBack)
{
    BaseGame game;
    // The amounts are set on the server before the page is opened. Paid and free gold differ, so
    // 30 and 35 can't be mistaken for one another: the second is the sum.
    game.edit([](server::Context& context) {
        context.player().paidGold = 30;
        context.player().freeGold = 5;
    });
    openPage(game, "chargingItemButton", Status::PremiumBalance);
    EXPECT_EQ(game.textOf("PayGoldLabel"), "30");
    EXPECT_EQ(game.textOf("TotalGoldLabel"), "35");
    game.screenshot("other/balance");
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::OtherMenu));

    const struct {
        std::string button;
        Status status;
        std::string_view text;
    } pages[] = {{"creditButton", Status::Credits, "Free software"},
                 {"termsOfUseButton", Status::TermsOfUse, "Your account"},
                 {"inquiryButton", Status::Inquiry, "your support number"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.button);
        openPage(game, page.button, page.status);
        EXPECT_TRUE(pageShows(game, page.text));
        game.screenshot("other/" + page.button);
        // The credits are left with the back key and the others with their own button. Both ways
        // must also take the page's text off the screen, which the status alone would not show.
        if (page.status == Status::Credits)
            game.pressBack();
        else
            game.tapWidget("Button_Close");
        ASSERT_TRUE(game.reaches(Status::OtherMenu));
        EXPECT_FALSE(game.showsPage());
    }

    openPage(game, "dataTransferButton", Status::DataMigration);
    ASSERT_TRUE(pageShows(game, "Get a transfer code"));
    game.tapLink("Get a transfer code");
    ASSERT_TRUE(pageShows(game, "Write it down"));
    game.tapWidget("Button_Close");
    ASSERT_TRUE(game.reaches(Status::OtherMenu));
    // Once a transfer code has been handed out, the menu still shows the button but no longer lets
    // it be tapped.
    EXPECT_FALSE(game.widgetInSight("dataTransferButton")->isTouchEnabled());

    // The flag is raised while the menu is already open. Going home and back makes the menu open
    // anew under the flag, without its campaign button.
    VnGameManager::getInstance().setUnderReview(true);
    game.open(Status::Home);
    game.open(Status::OtherMenu);
    EXPECT_FALSE(game.widgetInSight("campaignCodeButton"));
    game.tapWidget("returnToTitleButton");
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.scenes().isNowTitleController());
}

TEST(SocialJourney, ANoticeIsReadAndTheWayBackIsTheWayIn)
{
    BaseGame game;
    openPage(game, "noticeButton", Status::Notices);
    const auto& news = game.entity<VnInfomationEntity>();
    // Opening the list is enough to clear the mark for new notices; none has to be read for that.
    EXPECT_FALSE(news.newNews);
    // The notice is copied, so its title and id stay valid even if the entity's list is fetched
    // again below. At least one notice of category 1 must exist, as the result of the search is
    // used unchecked.
    const auto notice = *std::ranges::find(news.news, 1, &VnInfomationEntity::Infomation::categoryId);
    ASSERT_TRUE(pageShows(game, notice.title));
    const std::string list = game.pageText();
    game.screenshot("other/notices");

    game.tapLink(notice.title);
    // The title also stands in the list, so looking for it alone would succeed before the notice
    // has opened. The text has to change first.
    ASSERT_TRUE(game.waitUntil([&] { return game.pageText() != list; }));
    ASSERT_TRUE(pageShows(game, notice.title));
    const std::string detail = game.pageText();
    game.screenshot("other/notice");
    // From a notice reached through the menu, this button leads straight to the menu and not to
    // the list.
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::OtherMenu));
    EXPECT_FALSE(game.showsPage());

    // As from a banner of the home screen.
    game.open(Status::Home);
    // An id chosen beforehand makes the page open on that notice instead of the list.
    game.selections().selectedInfoId = notice.infoId;
    game.open(Status::Notices);
    EXPECT_TRUE(pageShows(game, detail));
    // The id is used up by the opening. If it stayed, the next visit would land on the same notice
    // again.
    EXPECT_EQ(game.selections().selectedInfoId, 0);
    game.tapLink("Back");
    EXPECT_TRUE(pageShows(game, list));
    // The way back follows the way in: this visit began at the home screen, so it ends there and
    // not in the other menu.
    game.pressBack();
    EXPECT_TRUE(game.reaches(Status::Home));
}

TEST(SocialJourney, AHelpTopicOpensItsEntries)
{
    BaseGame game;
    openPage(game, "helpButton", Status::Help);
    game.screenshot("other/help");
    // This topic has several entries and offers them in a dialog, from which the next tap picks
    // one.
    tapText(game, "Special blocks");
    game.screenshot("other/help_topic");
    tapText(game, "Dangerous ground");
    // The path names the parent as well, since the topics of the list have a Label_Title too.
    EXPECT_EQ(game.textOf("Panel_Head/Label_Title"), "Dangerous ground");
    game.screenshot("other/help_entry");

    // No page is so wide that it would have to shrink.
    auto& label = *static_cast<gui::Label*>(game.widgetInSight("ScrollView_Content")->find("Label_Content"));
    const engine::Value document = VnJson::JSONObjectFromFile("help/content.qvs");
    // Each entry is measured in a label of its own, at the font size of the open page, and
    // compared with the width that page has. This covers the entries the test never opens.
    for (const engine::Value& entry : document["data"].array()) {
        const std::string text = entry["content"].string();
        EXPECT_LE(engine::make<gui::Label>(text, label.fontSize())->textSize().width, label.size().width) << text;
    }

    // Closing an entry returns to the dialog of its topic, where its neighbours are still on
    // offer, and that dialog has to be closed separately.
    game.tapWidget("Button_Close");
    EXPECT_TRUE(game.shows("Helpful blocks"));
    game.tapWidget("yesButton");

    // A topic of one entry has no dialog, on the way in or out.
    game.scrollTo(*game.shownWidgets("Label_Title").back());
    tapText(game, "Your account");
    EXPECT_EQ(game.textOf("Panel_Head/Label_Title"), "Your account");
    game.tapWidget("Button_Close");
    EXPECT_FALSE(game.widgetInSight("yesButton"));
    game.pressBack();
    EXPECT_TRUE(game.reaches(Status::OtherMenu));
}

TEST(SocialJourney, ABadCampaignCodeIsRefusedAndAGoodOneAccepted)
{
    BaseGame game;
    openPage(game, "campaignCodeButton", Status::CampaignCode);
    // Opens the input of the first campaign and types the code. An empty code stops at the open
    // input, which serves both to send nothing and to see what a tap on the campaign brings up.
    const auto enter = [&](const std::string& code) {
        game.wait(0.5f);
        tapText(game, "First Shift");
        if (!code.empty()) {
            game.tapWidget("inputPanel");
            game.enterText(code);
            game.wait(0.2f);
        }
    };
    // Accepts whatever dialog is up. The step after the answers gives the dialog that follows time
    // to appear.
    const auto answer = [&] {
        game.tapWidget("yesButton");
        game.awaitAnswers();
        game.step();
    };

    // Empties the record of requests, so that the later check sees only what the two faulty codes
    // caused.
    game.takeRequests();
    enter("");
    game.screenshot("other/campaign_input");
    answer();
    EXPECT_TRUE(game.shows(message("GAME_WORD_NOT_FOUND_CAMPAIGN_CODE")));
    answer();
    // The emoji is refused as soon as it is typed, whereas the empty code was refused only when it
    // was confirmed. Neither may cause a request.
    enter("A\U0001F600");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0070")));
    answer();
    EXPECT_TRUE(game.takeRequests().empty());

    enter("CANDLE");
    answer();
    // The text is built from two messages: the outer one takes the error number and the inner
    // message as its arguments.
    EXPECT_TRUE(game.shows(message("GAME_MESS_0005", 130003, message("GAME_MESS_0008"))));
    game.screenshot("other/campaign_refused");
    answer();

    enter("LAMPLIGHT");
    EXPECT_EQ(game.textOf("codeLabel"), "LAMPLIGHT");
    answer();
    EXPECT_TRUE(game.shows(message("GAME_MESS_0003")));
    answer();
    EXPECT_EQ(game.shownWidgets("LabelCode").size(), 2u);
    game.screenshot("other/campaigns");
    // The campaign has been used by now, so tapping it brings a message in place of the input.
    enter("");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0012")));
    answer();

    game.open(Status::OtherMenu);
    // The empty list is prepared between leaving the page and opening it again. The player then
    // gets a dialog, and closing it returns to the menu.
    game.answerWith("campaign/list", "[]");
    game.open(Status::CampaignCode);
    EXPECT_TRUE(game.shows(message("GAME_MESS_0002")));
    answer();
    EXPECT_TRUE(game.reaches(Status::OtherMenu));
}

TEST(SocialJourney, TheLastOfALongListOfCampaignsCanBeReached)
{
    BaseGame game;
    std::string list;
    for (int id = 1; id <= 9; ++id) {
        // The opening bracket goes before the first campaign and a comma before each later one;
        // the closing bracket is added when the answer is set.
        list += std::string(list.empty() ? "[" : ", ") + R"({"id": )" + std::to_string(id) + R"(, "name": "Campaign )" +
                std::to_string(id) + R"(", "message": "", "start": 0, "expire": 0, "can_use": 1})";
    }
    game.answerWith("campaign/list", list + "]");
    openPage(game, "campaignCodeButton", Status::CampaignCode);
    game.wait(0.5f);
    const auto* frame = game.shown<VnScrollFrame>();
    ASSERT_TRUE(frame);
    // Scrolling ends where the content ends, so the content must be at least nine rows high for
    // the ninth campaign to come into view.
    EXPECT_GE(frame->getContentSize().height, 9 * frame->getGridSize().height) << "a campaign lies out of reach";
}

TEST(SocialJourney, ChoosingAServerStartsTheAccountOver)
{
    test::BareGame game;
    game.signUp();
    const std::uint32_t firstScene = game.controller().sceneId();
    game.goTo<VnDevServerSelectSceneController>();
    // The first scene's id is laid on the stack as the place to return to. Choosing a server must
    // go there and leave the stack empty.
    game.scenes().sceneIdStack().push_back(firstScene);
    game.screenshot("dev/server_select");

    engine::Node* unknown = engine::make<engine::Node>();
    // Servers are numbered from 0, so a tag equal to their count is the first one that names no
    // server. It must be ignored, with the account left as it was.
    unknown->setTag(VnHttpProxy::getUrlInfoNums());
    VnDevServerSelectSceneLayer::actApi(*unknown);
    EXPECT_TRUE(VnGameManager::getInstance().isValidUser());

    game.tap(*game.findText("本番環境"));
    EXPECT_FALSE(VnGameManager::getInstance().isValidUser());
    EXPECT_EQ(game.controller().sceneId(), firstScene);
    EXPECT_TRUE(game.scenes().sceneIdStack().empty());
}

} // namespace
} // namespace velorn

/*
 * Checks how the game bears slow, oversized, broken and odd answers. In all tests but the last, a
 * hostile server is put in front of the game's own test server by changing the address that the
 * game fetches from, and a rule names the path to spoil. The test then waits for what a player
 * would see, the lantern or a dialog, and some lift the rule and answer the dialog to check that a
 * retry succeeds. Tests with a trickle shorten the transfer limit first and wait in real time.
 */
#include "driver/base_game.h"
#include "driver/title_game.h"
#include "engine/io/files.h"
#include "engine/net/http_client.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/net/transfer.h"
#include "game/scene/base/home/banner_carousel.h"
#include "game/scene/title/vn_title_company_scene_layer.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/messages.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "journeys/hostile_server.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

namespace velorn {
namespace {

using test::HostileServer;
using Trick = HostileServer::Trick;
using Clock = std::chrono::steady_clock;

/// Short enough for a test; the build's own is two minutes.
constexpr int kTestTransferSeconds = 4;

/// Steps frames until the condition holds or that much real time has passed, as a player waits on a slow server.
bool waitReally(test::Driver& game, const std::function<bool()>& condition, std::chrono::seconds limit)
{
    // The condition is asked before the clock, so one that comes true in the last frame still
    // counts.
    const Clock::time_point end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        game.step();
    }
    return true;
}

bool holdsVisibleArmature(const engine::Node& node)
{
    return std::ranges::any_of(node.children(), [](const engine::Ref<engine::Node>& child) {
        // A hidden child ends the search below it, since nothing under it is on the screen either.
        // The node passed in is not tested itself, which is why showsLantern checks the overlay
        // first.
        return child->isVisible() && (dynamic_cast<const VnArmature*>(child.get()) || holdsVisibleArmature(*child));
    });
}

/// The loading overlay blocks the screen, and its lantern swings.
bool showsLantern()
{
    const VnSceneController* controller = VnSceneManager::getInstance().currentController();
    const VnLoadingSceneLayer* loading = controller ? controller->view()->getLoadingLayer() : nullptr;
    return loading && loading->isVisible() && holdsVisibleArmature(*loading);
}

TEST(HostileServerJourney, ATricklingServerShowsTheLanternThenSaysSoAndTryAgainWorks)
{
    test::TitleGame game;
    HostileServer hostile(game.server().origin());
    hostile.misbehave("server_info.txt", {Trick::Trickle});
    transferLimits().totalSeconds = kTestTransferSeconds;
    game.launch();
    // Set before the restart, so that the title then asks the hostile server for its server
    // information.
    VnHttpProxy::setDefaultSourceURL(hostile.origin() + "/server_info.txt");
    VnTitleSceneLayer::restartTitle();
    game.setHoldsTime(false);

    // These 3 s are less than the 4 s that a transfer may take, so the lantern has to appear while
    // the trickle is still running.
    ASSERT_TRUE(waitReally(
        game, [&] { return game.shown<VnArmature>() != nullptr; }, std::chrono::seconds(3)));
    game.screenshot("hostile/01_trickle_lantern");
    // The trickle would go on for 59.4 s, so a message within 20 s has to come from the game's own
    // limit. A byte every 0.9 s keeps the connection from falling silent, so this takes a limit on
    // the whole transfer and not just on the gaps.
    ASSERT_TRUE(waitReally(
        game, [&] { return game.shows(message("GAME_MESS_0133")); }, std::chrono::seconds(20)))
        << "a trickle must not hold the game for as long as it likes";
    EXPECT_TRUE(game.shows(message("GAME_WORD_RETRIAL")));
    game.wait(0.3f);
    game.screenshot("hostile/02_trickle_timed_out");

    hostile.behave();
    game.tapWidget("yesButton");
    game.awaitScreen<VnTitleAttensionSceneLayer>();
}

TEST(HostileServerJourney, ATricklingBannerLetsTheFramesGoOnUnderTheLantern)
{
    test::BaseGame game;
    HostileServer hostile(game.server().origin());
    hostile.misbehave(".jpg", {Trick::Trickle});
    transferLimits().totalSeconds = kTestTransferSeconds;
    game.answerWith("banner/list", R"({"banners": [{"type": 8, "mid": 0, "url": "banner/quests.jpg"}]})");
    VnGameManager::getInstance().getDataVersionEntity().setDownloadURL(hostile.origin() + "/assets/");
    game.setHoldsTime(false);
    game.enter();

    // The screen is blocked while the picture comes, and the frames go on.
    ASSERT_TRUE(waitReally(
        game, [&] { return hostile.tricksPlayed() > 0 && showsLantern(); }, std::chrono::seconds(3)));
    game.screenshot("hostile/03_banner_lantern");
    ASSERT_TRUE(waitReally(
        game, [&] { return !game.view().getLoadingLayer()->isVisible(); }, std::chrono::seconds(20)));
    EXPECT_EQ(game.status(), test::BaseGame::Status::Home);
    // The slash in the url becomes an underscore in the file name. The few bytes that did arrive
    // must not be left behind as a picture, and the home screen opens without it.
    EXPECT_FALSE(engine::Files::instance().exists(VnFileController::downloadPath() + "banner_quests.jpg"));
    EXPECT_NE(game.shown<BannerCarousel>(), nullptr);
}

TEST(HostileServerJourney, ManyTricklingBannersShareOneTransfersTimeAndOneThread)
{
    test::BaseGame game;
    HostileServer hostile(game.server().origin());
    hostile.misbehave(".jpg", {Trick::Trickle});
    transferLimits().totalSeconds = kTestTransferSeconds;
    constexpr int kBanners = 40;
    std::string banners;
    for (int banner = 0; banner < kBanners; ++banner) {
        banners += std::string(banner > 0 ? "," : "") + R"({"type": 8, "mid": 0, "url": "banner/many_)" +
                   std::to_string(banner) + R"(.jpg"})";
    }
    game.answerWith("banner/list", R"({"banners": [)" + banners + "]}");
    VnGameManager::getInstance().getDataVersionEntity().setDownloadURL(hostile.origin() + "/assets/");
    game.setHoldsTime(false);
    game.enter();

    ASSERT_TRUE(waitReally(
        game, [&] { return hostile.tricksPlayed() > 0 && showsLantern(); }, std::chrono::seconds(3)));
    // Forty transfers of 4 s each would take 160 s one after another, so an overlay that goes away
    // within 20 s shows that they share one limit.
    ASSERT_TRUE(waitReally(
        game, [&] { return !game.view().getLoadingLayer()->isVisible(); }, std::chrono::seconds(20)));
    EXPECT_EQ(game.status(), test::BaseGame::Status::Home);
    // They come one after another, and the first took the time of all: a server that lists thousands of pictures
    // gets neither a thread for each nor a wait for each. (The next may just reach the server as the time runs out.)
    EXPECT_LE(hostile.tricksPlayed(), 2);
}

TEST(HostileServerJourney, ATricklingGachaPictureEndsInItsDialogWhoseAnswerFetchesItAgain)
{
    test::BaseGame game;
    HostileServer hostile(game.server().origin());
    transferLimits().totalSeconds = kTestTransferSeconds;
    VnDataVersionEntity& versions = VnGameManager::getInstance().getDataVersionEntity();
    // Cuts the real origin off the front and puts the hostile one there, which keeps the path as
    // it was. The address has to begin with that origin for this to work.
    versions.setDownloadURL(hostile.origin() + versions.downloadURL().substr(game.server().origin().size()));
    game.enter();
    // Named after enter, so that the way to the home screen runs without a trick and the first one
    // counted belongs to this picture.
    hostile.misbehave("gacha/background_1.jpg", {Trick::Trickle});
    game.setHoldsTime(false);
    game.view().nextLayer(test::BaseGame::Status::GachaMenu);

    ASSERT_TRUE(waitReally(
        game, [&] { return hostile.tricksPlayed() > 0 && showsLantern(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(waitReally(
        game, [&] { return game.shows(message("FAILED_DOWNLOAD_GACHA_BG")); }, std::chrono::seconds(20)));
    game.wait(0.3f);
    game.screenshot("hostile/05_gacha_picture_timed_out");

    hostile.behave();
    game.setHoldsTime(true);
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(test::BaseGame::Status::GachaMenu));
    EXPECT_FALSE(game.shows(message("FAILED_DOWNLOAD_GACHA_BG")));
    EXPECT_TRUE(engine::Files::instance().exists(VnFileController::downloadPath() + "gacha_background_1.jpg"));
    game.wait(1);
    game.screenshot("hostile/06_gacha_picture_fetched_again");
}

/// A signed-up game whose requests go through the hostile server.
struct ProxiedGame {
    ProxiedGame()
    {
        game.signUp();
        VnHttpProxy& proxy = VnHttpProxy::getInstance();
        proxy.setApiUrlBase(hostile.origin() + proxy.getApiUrlBase().substr(game.server().origin().size()));
    }

    test::BareGame game;
    // Declared after game, because members are built in this order and the origin of its server is
    // needed here. It is also destroyed first, while that server is still there.
    HostileServer hostile{game.server().origin()};
};

TEST(HostileServerJourney, AnAnswerTooLargeForAnyRealOneIsRefusedAsItArrives)
{
    for (const Trick trick : {Trick::FloodDeclared, Trick::FloodUndeclared}) {
        test::inFreshProcess([&] {
            ProxiedGame proxied;
            const std::size_t limit = transferLimits().maxBytes;
            // Four times the limit is on offer, and less than one and a half times may get out.
            // That leaves half a limit for the socket buffers and still tells a client that stops
            // early from one that reads to the end.
            proxied.hostile.misbehave("infomation/list", {.trick = trick, .bytes = 4 * limit});
            proxied.game.model().sendHttpRequest(VnEntityId::Infomation, VnAPI::InfomationList);
            ASSERT_TRUE(proxied.game.waitUntil([&] { return proxied.game.shows("could not be read"); }));
            // What the socket buffers hold comes on top of what the game read before it let go.
            EXPECT_LT(proxied.hostile.floodedBytes(), limit + limit / 2) << static_cast<int>(trick);
        });
    }
}

TEST(HostileServerJourney, AnAnswerCutShortIsAFailedRequestAndRetryBringsItWhole)
{
    ProxiedGame proxied;
    test::BareGame& game = proxied.game;
    HostileServer& hostile = proxied.hostile;
    // The head declares the full length, but the connection closes after nine tenths of the body,
    // so the loss shows in the length alone, whatever the text looks like.
    hostile.misbehave("banner/list", {.trick = Trick::CutShort, .share = 0.9});
    game.model().sendHttpRequest(VnEntityId::Banner, VnAPI::BannerList);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0127_NO_STATUS")); }));
    EXPECT_FALSE(game.shows(message("GAME_MESS_0151")));
    auto& banners = game.model().entity<VnBannerEntity>();
    // Nothing of the cut answer may reach the entity. The same reference is read again after the
    // retry, which has to fill it.
    EXPECT_THAT(banners.banners, testing::IsEmpty());

    hostile.behave();
    game.wait(0.3f);
    game.tapWidget("yesButton");
    game.awaitAnswers();
    EXPECT_FALSE(game.shows(message("GAME_WORD_COMM_ERROR")));
    EXPECT_THAT(banners.banners, testing::SizeIs(testing::Gt(0u)));
}

TEST(HostileServerJourney, ANewsTitleOfMarkupIsShownAsTextAndLinksNowhere)
{
    test::BaseGame game;
    const std::string title = "<a href='file:///etc/passwd'>Free coins</a><a href=\"javascript:alert(1)\">x</a>";
    // Inside the raw string, the backslash before a quote is JSON's own escape and decodes to a
    // plain quote. The decoded title must equal the string above, or the comparison at the end
    // cannot hold.
    game.answerWith("infomation/list",
                    R"([{"info_id": 7, "category_id": 1, "start_at": "2030-01-02", "title": ")"
                    R"(<a href='file:///etc/passwd'>Free coins</a><a href=\"javascript:alert(1)\">x</a>"}])");
    game.open(test::BaseGame::Status::OtherMenu);
    game.tapWidget("noticeButton");
    ASSERT_TRUE(game.reaches(test::BaseGame::Status::Notices));
    ASSERT_TRUE(game.waitUntil([&] { return game.pageText().find("Free coins") != std::string::npos; }, 5));
    game.screenshot("hostile/04_markup_title");

    // Taken as markup, the title would read "Free coinsx" and could add two links to the page. As
    // text it appears with its tags, and the one link is that of the entry, ending in its info_id
    // of 7.
    EXPECT_THAT(game.pageText(), testing::HasSubstr(title));
    EXPECT_THAT(game.pageLinks(), testing::ElementsAre("info://7"));
}

} // namespace
} // namespace velorn

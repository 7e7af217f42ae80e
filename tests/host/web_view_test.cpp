/*
 * Drives the game's web view against pages built in place, pages from the test server and files on
 * disk. The fixture creates the view, makes it visible and registers itself as the delegate, so
 * each case starts with an empty view below a strip at the top. Results are read from captured
 * pixels, the page's text or the news entity, which records the links that were followed. The
 * remaining cases cover which addresses may be read and when the view has to give way.
 */
#include "driver/bare_game.h"
#include "engine/io/files.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/platform/calvero_portal_controller.h"
#include "game/platform/vn_device.h"
#include "game/platform/vn_web_view.h"
#include "host/application.h"
#include "host/java_side.h"
#include "host/web/viewport.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace velorn {
namespace {

using testing::HasSubstr;

// Height of the strip above the view. The view's rectangle is measured from the top, while points
// and pixels in the tests count from the bottom, so the view covers y from 0 to 1280 - 128 = 1152.
constexpr int kTop = 128;
constexpr auto kRed = engine::Color::hex(0xFF0000);
constexpr auto kBlue = engine::Color::hex(0x0000FF);

struct WebView : testing::Test, VnWebViewDelegate {
    test::BareGame game;
    std::unique_ptr<VnWebView> view = VnWebView::create();
    int backPresses = 0;

    WebView()
    {
        view->setRect(0, kTop, 720, 1280 - kTop);
        view->setVisibility(true);
        // The delegate is a static pointer, so each new fixture has to point it at itself.
        VnWebView::s_pWebViewDelegate = this;
    }

    void keyBackClickedWebView() override { ++backPresses; }
    host::JavaSide& java() const { return game.application().javaSide(); }
    // Tells whether the Java side takes a press at this point. The lift follows in either case, so
    // that no finger stays down for the next check.
    bool takesPress(engine::Point point) const
    {
        const bool taken = java().handle({host::InputEvent::Kind::Press, point});
        java().handle({host::InputEvent::Kind::Lift, point});
        return taken;
    }
};

TEST_F(WebView, DrawsInItsRectangleScrollsAndKeepsTheTouchesInsideIt)
{
    // Two links, each 1200 high, make a page about twice as tall as the view: red on top, blue
    // below.
    view->createDocument("html/test.html", "<style>body{margin:0} a{display:block;height:1200px}</style>"
                                           "<a href='info://1' style='background:#F00'></a>"
                                           "<a href='info://2' style='background:#00F'></a>");
    const engine::Image top = game.capture();
    // Rows 1151 and 1153 lie on either side of the view's upper edge at 1152.
    EXPECT_EQ(test::pixelAt(top, {300, 1280 - kTop - 1}), kRed);
    EXPECT_NE(test::pixelAt(top, {300, 1280 - kTop + 1}), kRed);
    EXPECT_EQ(test::pixelAt(top, {300, 100}), kRed);

    auto& news = game.model().entity<VnInfomationEntity>();
    // Moving the finger up scrolls the page down. The pixel at y = 100 starts 1052 below the top
    // of the page, so the 500 of the drag take it past 1200 and into the blue link. The drag must
    // not count as a tap on a link.
    game.drag({300, 200}, {300, 700});
    game.wait(3);
    EXPECT_FALSE(news.detailRequested);
    EXPECT_EQ(test::pixelAt(game.capture(), {300, 100}), kBlue);
    game.tap({300, 100});
    EXPECT_EQ(news.infoId, 2);
    game.turnWheel({300, 300}, 100);
    EXPECT_EQ(test::pixelAt(game.capture(), {300, 100}), kRed);

    game.pressBack();
    EXPECT_EQ(backPresses, 1);
    EXPECT_TRUE(takesPress({300, 300}));
    // 1250 lies above the view's edge, so the press is left to the game.
    EXPECT_FALSE(takesPress({300, 1250}));
    EXPECT_TRUE(VnDevice::isOverlayGLView());
    view->setVisibility(false);
    EXPECT_FALSE(takesPress({300, 300}));
    EXPECT_FALSE(VnDevice::isOverlayGLView());
}

TEST_F(WebView, TheNewsPagesShowAndReportTheirLinks)
{
    game.signUp();
    // Both answers are needed before the list is built, as createListHtml takes the banners as
    // well as the news.
    game.request(VnAPI::BannerList, VnEntityId::Banner);
    game.request(VnAPI::InfomationList, VnEntityId::Infomation);
    auto& news = game.model().entity<VnInfomationEntity>();
    view->createDocument(news.kListTemplate, news.createListHtml(game.model().entity<VnBannerEntity>()));
    game.screenshot("host/web_news_list");

    // Guards the back() calls below, which need at least one entry.
    ASSERT_FALSE(news.news.empty());
    game.tapLink(news.news.back().title);
    EXPECT_TRUE(news.detailRequested);
    EXPECT_EQ(news.infoId, news.news.back().infoId);

    game.model().sendHttpRequest(VnEntityId::Infomation, VnAPI::InfomationDetail);
    // Ignored while the detail request is still unanswered; the same link works once the answer is
    // in.
    view->handleCalledInfomation("back");
    EXPECT_FALSE(news.backRequested);
    game.awaitAnswers();
    view->createDocument(news.kDetailTemplate, VnWebView::createInfoDetailHtml(news, news.kDetailTemplate,
                                                                               VnInfomationEntity::DETAIL_TYPE::News));
    game.screenshot("host/web_news_detail");
    game.tapLink("Back");
    EXPECT_TRUE(news.backRequested);

    news.detailRequested = false;
    // Zero, a negative number, a word and an empty text are not valid ids, so none of them may
    // request a detail page. The flag is cleared first because the earlier tap had set it.
    for (const char* text : {"0", "-1", "abc", ""})
        view->handleCalledInfomation(text);
    EXPECT_FALSE(news.detailRequested);
}

TEST_F(WebView, PostsAndFollowsLinksOnTheServer)
{
    game.signUp();
    view->loadUrlPost(CalveroPortalController::getInquiryURL(), CalveroPortalController::getInquiryPostData());
    EXPECT_THAT(game.pageText(), HasSubstr("support number:\n" + game.user().getVarnexTagName()));
    game.screenshot("host/web_support");

    view->loadUrl(CalveroPortalController::getUpdateURL());
    // Each tap leads to a new page from the server, and the digits add up to "407_".
    for (const char* key : {"4", "0", "7"})
        game.tapLink(key);
    EXPECT_THAT(game.pageText(), HasSubstr("407_"));
    game.screenshot("host/web_keypad");
    // The body's colour fills what a short page leaves of the view.
    EXPECT_EQ(test::pixelAt(game.capture(), {300, 10}), engine::Color::hex(0x2B1D16));

    view->loadUrl("http://127.0.0.1:1/");
    // Trying again fails in the same way and must lead back to the failure page.
    game.tapLink("Try again");
    EXPECT_THAT(game.pageText(), HasSubstr("could not be"));
    game.screenshot("host/web_failure");
}

TEST_F(WebView, ReadsDownloadedFilesButNoOthers)
{
    // The space, the # and the quote have a meaning of their own in addresses or markup, so the
    // path has to be escaped wherever it is used.
    const std::string folder = game.dataDirectory() + "/odd #name's";
    std::filesystem::create_directories(folder + "/html");
    const test::TemporaryDirectory elsewhere;
    engine::writeBytesAtomically(elsewhere.path() + "/secret.html", "secret");
    // The style sheet imports itself, which must not load forever, and its own rule must still
    // hide the bold text.
    engine::writeBytesAtomically(folder + "/html/own.css", "@import url(own.css); b { display: none }");
    engine::writeBytesAtomically(folder + "/html/next.html", "<p>Second <i>page</i><br>here</p>");
    engine::writeBytesAtomically(folder + "/html/first.html",
                                 "<link rel=stylesheet href=own.css><b>hidden</b>Go <a href=next.html>on</a>");
    engine::Files::instance().setSearchPaths({folder});

    view->loadLocalDocument("html/charge_annotation_coin.html");
    game.screenshot("host/web_document");
    view->loadLocalDocument("html/first.html");
    EXPECT_EQ(game.pageText(), "Go on");
    game.tapLink("on");
    EXPECT_EQ(game.pageText(), "Second page\nhere");

    const std::string secret = elsewhere.path() + "/secret.html";
    // Both spellings lead to the same file outside the search path: one directly, the other by
    // climbing out of the asset folder with encoded slashes.
    for (const std::string& address :
         {"file://" + secret, "file:///android_asset/..%2F..%2F..%2F..%2F..%2F..%2F..%2F..%2F.." + secret}) {
        view->loadUrl(address);
        EXPECT_THAT(game.pageText(), HasSubstr("could not be"));
    }

    // A page from the network gets at no local file.
    java().webView().shown()->browser().show("http://127.0.0.1:1/",
                                             "<a href='" + VnWebView::addressOf("html/next.html") + "'>Lure</a>");
    game.tapLink("Lure");
    EXPECT_EQ(game.pageText(), "Lure");
}

TEST_F(WebView, AnEarlierHandleLeavesItsSuccessorAlone)
{
    const auto successor = VnWebView::create();
    successor->setVisibility(true);
    // Destroying the older handle must not hide the page that now belongs to the newer one.
    view.reset();
    EXPECT_TRUE(game.showsPage());
}

// While the dialog is up, the page is hidden and takes no presses, and create gives back no view,
// so callers have to check its result.
TEST_F(WebView, NeverCoversASystemDialog)
{
    game.controller().showOverTheDay();
    EXPECT_FALSE(game.showsPage());
    EXPECT_FALSE(takesPress({360, 640}));
    EXPECT_FALSE(VnWebView::create());
}

} // namespace
} // namespace velorn

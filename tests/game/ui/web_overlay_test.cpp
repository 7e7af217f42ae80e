/*
 * Opens web pages and a local document in the view's web layer and checks which of them answers to
 * the close button, the back key and taps on the screen.
 */
#include "driver/overlay_game.h"
#include "game/ui/overlay/vn_web_scene_layer.h"
#include "server/game_server.h"

namespace velorn {
namespace {

struct Listener : VnWebSceneLayerDelegate {
    int closes = 0;
    int backKeys = 0;

    void onCloseWebSceneLayer() override { ++closes; }
    void keyBackClickedWebView() override { ++backKeys; }
};

TEST(WebOverlay, APageHasACloseButtonAndADocumentLeavesTheScreenItsControls)
{
    // Declared before the game so that it is destroyed after it, since the web layer keeps a
    // pointer to it.
    Listener listener;
    test::OverlayGame game;
    game.view().registerWebLayer(false);
    VnWebSceneLayer& web = *game.view().getWebLayer();
    web.setListener(&listener);

    web.loadURL(game.server().origin() + "/");
    game.step(2);
    game.screenshot("overlays/web_page");
    // Remembered now because later taps go to the same spot while the button is not there.
    const engine::Point close = game.widgetInSight("Button_Close")->worldPosition();
    ASSERT_TRUE(VnWebView::current());
    VnWebView::current()->keyBackClickedEx();
    // The back key is merely reported; the layer stays open and leaves the decision to its
    // listener.
    EXPECT_EQ(listener.backKeys, 1);
    EXPECT_TRUE(web.isVisible());

    web.createLocalDocument("html/info_template0.html", "<html><body>News</body></html>", true);
    game.tap(close);
    EXPECT_EQ(listener.closes, 0);
    EXPECT_TRUE(game.screenTakesTaps());

    web.loadURL(game.server().origin() + "/");
    game.tap(close);
    EXPECT_EQ(listener.closes, 1);
    EXPECT_FALSE(VnWebView::current());
    // With the page closed, the same spot must not report a second time.
    game.tap(close);
    EXPECT_EQ(listener.closes, 1);
}

} // namespace
} // namespace velorn

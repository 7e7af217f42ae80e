/*
 * Hosts the shared ranking screen inside a title layer and passes the back key on to it. While
 * hosted, this layer is the web overlay's listener, from `hostRanking()` until the overlay closes
 * or the layer exits.
 */
#include "game/scene/title/vn_title_ranking_scene_layer.h"

#include "game/scene/base/social/vn_base_ranking_top_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"

namespace velorn {
namespace {

constexpr int kStatusBarZ = 1;

} // namespace

void VnTitleRankingSceneLayer::onEnter()
{
    hostRanking(kRankingTag);
}

void VnTitleRankingSceneLayer::onExit()
{
    if (VnWebSceneLayer* web = getView() ? getView()->getWebLayer() : nullptr)
        web->removeListener(this);
}

void VnTitleRankingSceneLayer::hostRanking(int tag)
{
    disableHomeButton();
    if (auto* screen = createWithView<VnBaseRankingTopLayer>(getView()))
        addChild(screen, 0, tag);
    if (VnWebSceneLayer* web = getView()->getWebLayer())
        web->setListener(this);
    // `showHubBars()` registers the status bar and sets its order to 0, so the order 1 below must
    // come after it.
    showHubBars();
    // Over the ranking's own backdrop, and still under its dialogs.
    if (VnStatusSceneLayer* status = getView()->getStatusLayer())
        status->setZOrder(kStatusBarZ);
}

VnBaseRankingTopLayer* VnTitleRankingSceneLayer::rankingScreen() const
{
    return childByTag<VnBaseRankingTopLayer>(kRankingTag);
}

void VnTitleRankingSceneLayer::keyBackClicked()
{
    VnBaseRankingTopLayer* screen = rankingScreen();
    // An open reward page takes the key as if its own back button had been released; otherwise the
    // key starts the title over.
    if (screen && screen->isRewardPageOpen())
        screen->backButtonEvent(nullptr, gui::Event::Ended);
    else
        VnTitleSceneLayer::keyBackClicked();
}

void VnTitleRankingSceneLayer::keyBackClickedWebView()
{
    if (VnBaseRankingTopLayer* screen = rankingScreen())
        screen->backButtonEvent(nullptr, gui::Event::Ended);
}

void VnTitleRankingSceneLayer::onCloseWebSceneLayer()
{
    if (VnWebSceneLayer* web = getView()->getWebLayer())
        web->removeListener(this);
}

} // namespace velorn

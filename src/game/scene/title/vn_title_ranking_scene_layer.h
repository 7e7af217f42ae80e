#pragma once

#include "game/scene/title/vn_title_scene_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"

namespace velorn {

class VnBaseRankingTopLayer;

/// After the login: where the player finished the ranking that has ended, on the ranking screen. That screen goes on
/// to the current ranking or to the news by itself.
class VnTitleRankingSceneLayer : public VnTitleSceneLayer, public VnWebSceneLayerDelegate {
public:
    static constexpr int kRankingTag = 10000;

    void keyBackClicked() override;
    void keyBackClickedWebView() override;
    void onCloseWebSceneLayer() override;

protected:
    void onEnter() override;
    void onExit() override;

    /// The hosted screen, none before it has been added.
    VnBaseRankingTopLayer* rankingScreen() const;
    /// Adds the ranking screen and the bars, and listens to the web overlay.
    void hostRanking(int tag);
};

} // namespace velorn

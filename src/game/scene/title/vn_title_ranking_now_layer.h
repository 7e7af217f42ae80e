#pragma once

#include "game/framework/vn_observer.h"
#include "game/scene/title/vn_title_ranking_scene_layer.h"

#include <string>

namespace velorn {

/// After the result of the ranking that has ended: the current ranking, under a dialog that tells its title, its dates
/// and what it is about.
class VnTitleRankingNowLayer : public VnTitleRankingSceneLayer, public VnObserver {
public:
    /// The score type whose dialog has a layout of its own.
    static constexpr int kSecondDialogScoreType = 12;

    void updateObserver(engine::Object* subject) override;
    void keyBackClickedWebView() override;

protected:
    void onEnter() override;

private:
    void setupWidget(const std::string& title, long long start, long long end, const std::string& detail);
    /// None when the layout lacks it.
    static Widget* fetchWidgetYesButton(Widget* layout);
    void showOverview();

    bool dialogOpen_ = false;
};

} // namespace velorn

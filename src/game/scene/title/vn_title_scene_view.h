#pragma once

#include "game/framework/vn_scene_view.h"

namespace velorn {

class VnTitleSceneModel;

/// Shows one title screen at a time, and owns every way from one to the next and out of the scene.
class VnTitleSceneView : public VnSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override;

    VnTitleSceneModel& titleModel() const;

    void goAttension();
    void goTouchStart();
    void goAcceptPolicy();
    void goAccount();
    /// The account screen, which opens the page for a transfer code at once.
    void goMigration();
    void goLogin();
    void goUpdate();
    /// goUpdate() when there are assets to fetch, and otherwise goDailyBonus().
    void goUpdateOrDailyBonus();
    /// The player is logged in and the assets are up to date: on to the opening story, the tutorial, or whichever of
    /// the bonuses, the ranking result and the news comes first.
    void goDailyBonus();
    void goDailyBonusFromCommemorate();
    void goRanking();
    void goRankingNext();
    void goNews();
    /// To the home base.
    void goExit();

protected:
    void onEnter() override;

private:
    template <class Screen>
    Screen* fadeTo();
    void showStatusBar(bool visible);
    void continueTutorial();
};

} // namespace velorn

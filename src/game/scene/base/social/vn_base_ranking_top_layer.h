#pragma once

#include "game/entity/social/vn_ranking_entity.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"

namespace velorn {

class VnArmature;
class VnLabelComposition;
class VnTimerJob;
class VnTitleSceneModel;
class VnTitleSceneView;

/// The ranking of the player's group: who stands where, the player's own row, the time left and the prizes. After a
/// ranking has ended it shows where the player finished, and when the player has risen since the last visit it says so.
///
/// It runs in the home base and in the title scene, and tells them apart by the class of their model: the title
/// scene shows the result of the ranking that has ended, and the home base nothing of that.
class VnBaseRankingTopLayer : public VnHubLayer,
                              public VnObserver,
                              public VnWebSceneLayerDelegate,
                              public VnTutorialLayerDelegate {
public:
    enum class ViewMode { Own = 0, Top = 1, Honor = 2 };

    static constexpr int kResultTag = 23232323;
    static constexpr int kEmblemTag = 12121212;
    static constexpr int kConfettiTag = 13131313;
    static constexpr int kTutorialScript = 34;
    /// Holding a unit's icon this long opens its detail.
    static constexpr float kLongPressSeconds = 1.2f;

    VnBaseRankingTopLayer();
    ~VnBaseRankingTopLayer() override;

    void onSelfRanking(Widget* sender, gui::Event event);
    void onTopRanking(Widget* sender, gui::Event event);
    void onHonorRanking(Widget* sender, gui::Event event);
    void onRewardInfo(Widget* sender, gui::Event event);
    void onLongPress(Widget* sender, gui::Event event);

    void backButtonEvent(Widget* sender, gui::Event event) override;
    /// Its buttons have handlers of their own.
    void multiButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}
    void keyBackClickedWebView() override;
    void updateObserver(engine::Object* subject) override;
    void closeTutorial() override;
    void stepPage(int /*page*/) override {}

    void changeRanking(ViewMode mode);

    ViewMode viewMode() const { return viewMode_; }
    bool isRewardPageOpen() const { return rewardPageOpen_; }
    /// Whether it shows the result of a ranking that has ended.
    bool showsEventResult() const { return showsEventResult_; }
    /// The player's own row among the ranked, or -1 when the player is not among them.
    int ownIndex() const { return ownIndex_; }
    int secondsLeft() const { return secondsLeft_; }

    /// Which of the emblem's children stay as the animation shows them when it displays the rank. 4 to 9 keep their own
    /// child, 10 to 99 the children of their two digits, and 100 up those of their last two digits and child 50.
    static std::vector<int> hiddenRankChildren(int rank);

protected:
    void onEnter() override;
    void onExit() override;

private:
    VnBaseSceneModel* homeModel() const { return baseModel(); }
    VnTitleSceneModel* titleModel() const;
    VnTitleSceneView* titleView() const;
    const VnRankingEntity& ranking() const { return entity<VnRankingEntity>(); }
    const VnRankingEntity::Order* ownOrder() const;

    void setupLayout();
    void requestRanking();
    void requestRankingListAndReward();
    void startCountdown();
    void showRestTime();

    void setupRankingList();
    void setupRankingUserList();
    void setupRankingUser(int index, Widget* row, const VnRankingEntity::Order& order, bool ownPanel);
    void addHonorPictures(Widget* row, const VnRankingEntity::Order& order);
    void addRankBadge(Widget* icon, Widget* row, const VnRankingEntity::Order& order, bool ownPanel);
    void openEventStateDialog();
    void startTutorialIfDue();
    void enableHomeButton(bool enabled);

    // The result of a ranking that has ended.
    void openRankingResult();
    void playEmblem(VnArmature* emblem, int rank);
    void whenComplete(VnArmature* armature, std::string_view name, std::function<void()> next);
    void finishEmblem(VnArmature* emblem, int rank);
    void cbCloseRankDialog();
    void removeEmblems();

    // The rise since the last visit.
    void openRankChangeWindow();
    void closeRankChangeWindow(Widget* window);

    void cbCloseDialog();
    void leave();
    void updateLongPress(float seconds);
    void stopLongPress();
    void closeRewardPage();

    VnUILayer* header_ = nullptr;
    Widget* root_ = nullptr;
    gui::ListView* rankerList_ = nullptr;
    gui::ListView* honorList_ = nullptr;
    bool rankerNeedsSlider_ = false;
    bool honorNeedsSlider_ = false;
    int ownIndex_ = -1;
    ViewMode viewMode_ = ViewMode::Own;
    bool rankerShown_ = true;
    bool rewardPageOpen_ = false;
    bool showsEventResult_ = false;
    bool observing_ = true;
    int secondsLeft_ = 0;
    std::vector<engine::Ref<VnLabelComposition>> labelCyclers_;
    std::function<void()> rankChangeShown_;
    std::function<void()> rankChangeClosed_;
    int longPressTag_ = 0;
    float longPressSeconds_ = 0;
    engine::Ref<VnTimerJob> countdown_;
    engine::Ref<VnDialogCommand> closeCommand_;
    engine::Ref<VnDialogCommand> closeResultCommand_;
};

} // namespace velorn

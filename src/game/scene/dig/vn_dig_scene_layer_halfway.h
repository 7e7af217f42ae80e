#pragma once

#include "game/scene/dig/layout_player.h"
#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

namespace velorn {

/// At a check point, tells the depth and waits for a tap. At a goal it presents the title, the record and what the
/// mission has brought, and then offers the way home or on to the next mission.
class VnDigSceneLayer_halfway : public VnDigHubSceneLayer, public VnObserver, public VnTutorialLayerDelegate {
public:
    /// `goOn` offers the next mission.
    void openCheckPoint(bool goal, bool goOn);

    void updateObserver(engine::Object* subject) override;
    void closeTutorial() override;

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    /// What the goal's presentation is waiting for.
    enum class State {
        Idle,
        Title,
        RecordBoard,
        CountUp,
        BeforeNewMission,
        BeforeBalloon,
        Balloon,
        ButtonsIn,
        Buttons
    };

    void openHalfway(int depth);
    void cbDigPointOpenEnd();
    void cbDigPointEnd();
    void cbContinueOne();

    void openGoal(int depth);
    void enter(State state);
    bool isActionPlaying() { return player_.playsAt(timer_); }
    void countUp(float frame);
    void skipScene();
    void endCountUp();
    void openNewMission();
    void setRewardImage(int mission);
    void cbNewMission();
    void bringInButtons();
    void armButtons();
    void closeNewMission();
    void cbBack();
    void cbContinue();
    /// The panel's tap once the presentation has gone on to the next mission.
    void cbNone() {}

    bool isEndless() const;

    Widget* point_ = nullptr;
    Widget* newMission_ = nullptr;
    LayoutPlayer player_;
    State state_ = State::Idle;
    /// Seconds in that state.
    float timer_ = 0;
    bool goOn_ = false;
    bool newlyCleared_ = false;
    bool hasRewards_ = false;
    bool hasNextMission_ = false;
    int record_ = 0;
    float shownRecord_ = 0;
    /// The compulsory tutorial was still running when the dig began.
    bool isInTutorial_ = false;
    int previousBest_ = 0;
};

} // namespace velorn

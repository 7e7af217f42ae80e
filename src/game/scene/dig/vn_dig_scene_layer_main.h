#pragma once

#include "game/dig/hud/status_area.h"
#include "game/framework/vn_event_delegate.h"
#include "game/framework/vn_scene_layer.h"
#include "game/platform/sound_ids.h"
#include "game/scene/dig/depth_board.h"
#include "game/scene/dig/pick_up_animation.h"
#include "game/scene/dig/record_board.h"
#include "game/scene/dig/remain_cut_in.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

#include <memory>

namespace velorn {

class VnArmature;
class VnDigSceneLayer_gameover;
class VnDigSceneLayer_gamestart;
class VnDigSceneLayer_halfway;
class VnDigSceneLayer_inventory;
class VnDigSceneLayer_remain;
class VnReadyGoArmature;
class VnRenderTexture;
class dig_effectManager;
class dig_enemyManager;
class dig_gimmickManager;
class dig_playerManager;
class dig_stage;

/// The screen on which a dig is played. It owns the gameplay objects around the view's dig state, drives them in steps
/// of 1/60 s whatever the frame rate, draws the field, turns taps into moves, and runs the fixed sequence of a dig:
///
///     briefing or tutorial -> Ready-Go -> play <-> pause, cut-in, check point
///     goal -> check point overlay -> next mission, or goal demo -> "dungeon/end"
///     party scrolled away -> record board -> game-over overlay -> continue, or "dungeon/end"
class VnDigSceneLayer_main : public VnSceneLayer, public VnEventDelegate, public VnTutorialLayerDelegate {
public:
    /// Where the compulsory tutorial has got to; the tens are the mission. Most steps wait for a balloon to close.
    enum class TutorialStep {
        None = 0,
        Welcome = 10,
        PanDown = 11,
        AboutCheckPoint = 12,
        PanUp = 13,
        TowardsHardBlock = 14,
        AboutHardBlock = 15,
        TowardsStone = 16,
        FirstMissionDone = 17,
        TowardsEnemy = 20,
        TapEnemy = 21,
        GatherEnergy = 22,
        TapSkill = 23,
        SecondMissionDone = 24,
        TowardsLastGoal = 30,
        ThirdMissionDone = 31,
    };

    VnDigSceneLayer_main();
    ~VnDigSceneLayer_main() override;

    /// One step of the dig. False when the rest of the frame's steps are to wait.
    bool step();
    /// Whether taps move the party and the camera scrolls.
    bool isPlaying() const { return playing_; }
    bool hasEnded() const { return ended_; }
    TutorialStep tutorialStep() const { return tutorial_.step; }
    /// The pointers and frames that show a lesson's target.
    const std::vector<engine::Node*>& tutorialArrows() const { return tutorial_.arrows; }

    // For the overlays.

    void toReadyGo();
    /// Ready-Go is over.
    void toGameStart();
    /// Goes on from a check point.
    void clearCheckPoint();
    /// Goes on to the next mission after a goal.
    void toContinue();
    /// Goes on after a continue, once the dig state has its life and energy back.
    void respawnDungeon();
    /// Ends the run; after a goal, by way of the goal demo.
    void toGameOver();
    void openGameOver();
    bool canPause() const;
    void doPause();
    void doResume();
    engine::gui::Widget* getRecordWidget() const { return record_.widget(); }

    // For the gameplay.

    /// A member is lost for the rest of the dig.
    void removeMember(int slot);
    /// Shows a block of that kind being picked up from a cell.
    void initGetItem(int kind, int column, int row);
    void select_active_skill(engine::gui::Widget* button, engine::gui::Event event);

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }
    void keyBackClicked() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void closeTutorial() override;

protected:
    void onEnter() override;
    void onEntered() override;
    void onExit() override;
    void update(float seconds) override;
    void draw() override;

private:
    static constexpr int kNoSlot = -1;

    /// The moments at which a tutorial may have something to say.
    enum class TutorialCheck { Start, CheckPoint, Goal, GameOver, EndlessStart };

    struct Tutorial {
        TutorialStep step = TutorialStep::None;
        /// Steps spent in a camera pan, and the row at which it is at rest.
        int panSteps = 0;
        float panTop = 0;
        /// The script whose balloon is open or on its way, during which the dig cannot be paused; 0 for none.
        int script = 0;
        /// The depth of the last check point passed, from which a lost tutorial dig goes on; 0 for none.
        int resumeDepth = 0;
        std::vector<engine::Node*> arrows;
    };

    // Setting up and ending (vn_dig_scene_layer_main.cpp).
    bool createGameplay();
    template <class Overlay>
    Overlay* addOverlay();
    void prepareStart(bool placeParty);
    void placePartyAt(int startLine);
    void prepareGoal();
    void execStart();
    void openBriefing();
    void setTapEffects(bool enabled);
    void releaseData();
    void endDungeon();
    /// The row from which on the party is out of sight, with the camera at `depth`.
    int lostRow(int depth) const;

    // The step (vn_dig_scene_layer_main_step.cpp).
    void warmUp();
    bool updateDemo();
    void updateActiveSkill();
    void updateParty();
    void updateField(bool active);
    bool checkProgress();
    void reachGoal();
    /// The leader is on a check point's line: rows are made ahead, and its overlay or balloon opens.
    void reachCheckPoint();
    void openCheckPoint(bool goal);
    bool checkGameOver(int depth, int row);
    void checkRescue(int depth);
    void showRescueBanner(engine::gui::Widget* banner, std::string_view file, std::string_view animation, VnSeId sound);
    void stopPlay();
    void initGoalDemo();
    void updateGoalDemo(int stepsLeft);

    // Input and drawing (vn_dig_scene_layer_main_input.cpp, vn_dig_scene_layer_main_draw.cpp).
    void sendLeaderTo(engine::Point cell);
    void createRenderBuffer();
    void renderField();

    // The tutorial (vn_dig_scene_layer_main_tutorial.cpp).
    bool isInTutorialDungeon() const;
    /// The script to show at that moment; 0 for none.
    int checkTutorial(TutorialCheck moment);
    void execTutorial(int script);
    void startTutorialDungeon();
    void setupTutorialDungeon();
    void playTutorialDungeon();
    bool panCamera(int steps, bool down);
    bool hasPassed(int depth) const;
    void explain(int script, TutorialStep next);
    void explainEnemy();
    void explainSkill();
    bool tapTutorialEnemy(engine::Point place);
    void setTutorialArrow(engine::Point target);
    void setTutorialArrow2(engine::Point centre, float scaleX, float scaleY);
    void removeTutorialArrows();

    dig_system* system_ = nullptr;
    std::unique_ptr<dig_effectManager> effects_;
    std::unique_ptr<dig_playerManager> party_;
    std::unique_ptr<dig_enemyManager> enemies_;
    std::unique_ptr<dig_stage> stage_;
    std::unique_ptr<dig_gimmickManager> gimmicks_;

    bool started_ = false;
    bool playing_ = false;
    /// What `playing_` was before the pause.
    bool savedPlaying_ = false;
    /// The run is over, and the server is being told.
    bool ended_ = false;
    bool gameOverHandled_ = false;
    bool tapsEnabled_ = true;
    bool scrollEnabled_ = true;
    bool cutInPaused_ = false;
    /// The party slot whose skill waits for its cut-in.
    int pendingSkill_ = kNoSlot;
    bool holding_ = false;
    int holdCount_ = 0;
    /// Frame time that no step has used yet.
    float accumulator_ = 0;
    int warmupCount_ = 0;
    /// Steps left of a rescue banner, of the goal's crumbling or of the goal demo.
    int demoCount_ = 0;
    /// The running demo has stopped play, and so lets it go on when it ends.
    bool demoHoldsPlay_ = false;
    bool goal_ = false;
    bool goalDemo_ = false;
    VnBgmId savedBgm_ = VnBgmId::Dig;
    Tutorial tutorial_;

    engine::Ref<VnRenderTexture> field_;
    bool rebuildTexture_ = false;
    int designHeight_ = 0;
    /// The opacity of the darkness over unseen cells.
    float frontAlpha_ = 1;
    engine::Ref<VnArmature> goalEffect_;

    VnUILayer* uiLayer_ = nullptr;
    StatusArea statusArea_;
    RecordBoard record_;
    DepthBoard depthBoard_;
    RemainCutIn remainCutIn_;
    PickUpAnimation pickUp_;
    engine::gui::Widget* rescueSuccess_ = nullptr;
    engine::gui::Widget* rescueMiss_ = nullptr;

    VnDigSceneLayer_gamestart* briefing_ = nullptr;
    VnReadyGoArmature* readyGo_ = nullptr;
    VnDigSceneLayer_remain* remain_ = nullptr;
    VnDigSceneLayer_gameover* gameOver_ = nullptr;
    VnDigSceneLayer_halfway* checkPoint_ = nullptr;
    VnDigSceneLayer_inventory* pauseMenu_ = nullptr;
};

} // namespace velorn

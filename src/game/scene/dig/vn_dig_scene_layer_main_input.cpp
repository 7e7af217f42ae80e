// Taps, skill buttons and the pause.

#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_gameover.h"
#include "game/scene/dig/vn_dig_scene_layer_gamestart.h"
#include "game/scene/dig/vn_dig_scene_layer_halfway.h"
#include "game/scene/dig/vn_dig_scene_layer_inventory.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"

namespace velorn {
namespace {

/// The top of the screen belongs to the HUD.
constexpr float kHudHeight = 180;

// A null overlay counts as hidden, so the callers can ask about one that has not been made.
bool isShown(const engine::Node* overlay)
{
    return overlay && overlay->isVisible();
}

} // namespace

bool VnDigSceneLayer_main::touchBegan(const engine::Touch& touch)
{
    if (ended_)
        return true;
    // A tap cuts the goal demo short: the next step counts 1 down to 0, and updateGoalDemo ends
    // the dungeon at 0.
    if (goalDemo_)
        demoCount_ = 1;
    if (cutInPaused_ || goal_)
        return true;
    if (statusArea_.isOnPauseButton(touch.location)) {
        if (canPause())
            doPause();
        return true;
    }
    if (touch.location.y > static_cast<float>(designHeight_) - kHudHeight)
        return true;

    engine::Point place{touch.location.x, kFieldHeight - touch.location.y};
    // explainEnemy has stopped play, so this tap is tried before the test on playing_, which a
    // miss then fails.
    if (tutorial_.step == TutorialStep::TapEnemy && tapTutorialEnemy(place))
        return true;
    if (playing_ && tapsEnabled_ && started_) {
        holding_ = true;
        stage_->touch(place, system_->leaderPos);
        sendLeaderTo(place);
    }
    return true;
}

void VnDigSceneLayer_main::sendLeaderTo(engine::Point cell)
{
    if (party_->canAction())
        party_->setTargetPos(party_->leaderSlot(), cell.x, cell.y);
}

void VnDigSceneLayer_main::touchEnded(const engine::Touch& /*touch*/)
{
    holding_ = false;
    // The count goes back with the flag, or short touches would add up to a hurried scroll.
    holdCount_ = 0;
}

void VnDigSceneLayer_main::select_active_skill(gui::Widget* button, gui::Event event)
{
    if (ended_ || statusArea_.cutIn().state() != SkillCutIn::State::None)
        return;
    // explainSkill stopped play for this lesson, and the test below turns a press away while
    // playing_ is false, so play has to go on first.
    if (tutorial_.step == TutorialStep::TapSkill) {
        removeTutorialArrows();
        playing_ = true;
        tutorial_.step = TutorialStep::SecondMissionDone;
    }
    const int slot = button->tag() - ReadyBar::kFirstButtonTag;
    if (goal_ || !playing_ || system_->getLife() <= 0 || event != gui::Event::Ended ||
        !system_->skill->getActiveSkillParam(slot))
        return;
    // Only the slot is noted here. updateActiveSkill opens the cut-in in a later step and runs the
    // skill once the cut-in has finished.
    pendingSkill_ = slot;
    button->setEnabled(false);
}

bool VnDigSceneLayer_main::canPause() const
{
    if (!started_ || tutorial_.script > 0 || ended_ || goal_ || readyGo_ || !pauseMenu_)
        return false;
    return !isShown(briefing_) && !isShown(gameOver_) && !isShown(checkPoint_) && !isShown(pauseMenu_);
}

// pauseMenu_ is used unchecked, so canPause, which tests it for null, has to be asked first.
void VnDigSceneLayer_main::doPause()
{
    if (tutorial_.script > 0)
        return;
    playSound(VnSeId::Cancel);
    setTapEffects(false);
    pauseMenu_->setVisible(true);
    // canPause lets a pause through while a rescue banner holds play, so the old value is kept for
    // doResume instead of being taken as true.
    savedPlaying_ = std::exchange(playing_, false);
    setPaused(true);
}

void VnDigSceneLayer_main::doResume()
{
    setTapEffects(true);
    playing_ = savedPlaying_;
    setPaused(false);
}

void VnDigSceneLayer_main::keyBackClicked()
{
    if (canPause() && playing_) {
        doPause();
    } else if (isShown(pauseMenu_)) {
        if (VnSceneDialogLayer* dialog = getView()->getDialogLayer(); isShown(dialog))
            dialog->setVisible(false);
        pauseMenu_->setVisible(false);
        doResume();
    }
}

void VnDigSceneLayer_main::applicationDidEnterBackground()
{
    if (canPause())
        doPause();
}

void VnDigSceneLayer_main::applicationWillEnterForeground()
{
    // The texture is made anew in the next update, not here.
    rebuildTexture_ = true;
    if (stage_)
        stage_->restore();
}

} // namespace velorn

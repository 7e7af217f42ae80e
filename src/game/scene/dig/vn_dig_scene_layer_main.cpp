/*
 * Sets up a dig, moves it between its phases and takes it down. onEnter fills the dig state held
 * by the view with the gameplay objects made here, onEntered adds the hidden overlays, and onExit
 * destroys the objects and clears the pointers again. In between, the public methods switch phases
 * through shared flags: playing_ lets the party move and the camera scroll, gameOverHandled_ lets
 * a run end only once, and ended_ marks a dig that is over. The start line and the goal are
 * prepared anew for each mission, in toContinue as in onEnter.
 */
#include "game/scene/dig/vn_dig_scene_layer_main.h"

#include "engine/render/texture_cache.h"
#include "game/app/vn_game_manager.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/gimmick/dig_gimmick_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/vn_render_texture.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_gameover.h"
#include "game/scene/dig/vn_dig_scene_layer_gamestart.h"
#include "game/scene/dig/vn_dig_scene_layer_halfway.h"
#include "game/scene/dig/vn_dig_scene_layer_inventory.h"
#include "game/scene/dig/vn_dig_scene_layer_remain.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/scene/dig/vn_dig_scene_view.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_ready_go_armature.h"
#include "game/ui/overlay/vn_tap_effect_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

namespace velorn {
namespace {

constexpr int kOverlayZ = 1;
constexpr int kReadyGoZ = 255;
constexpr int kReadyGoTag = 10000;
constexpr float kReadyGoAboveCentre = 180;
constexpr engine::Point kRescueBannerPlace{0, 670};
/// The effect textures before this one are loaded on entry.
constexpr int kFirstWarmUpTexture = 4;

// Rows.
constexpr int kRowsAboveStart = 8;
constexpr int kRowsAboveRespawn = 9;
constexpr int kRowsPastGoal = 20;
/// A goal below this row is never laid, and one deeper than kLongMission makes a dig count as endless.
constexpr int kLastGoalRow = 10000;
constexpr int kLongMission = 2000;
constexpr int kCheckPointHeal = 10;

} // namespace

// Defined here, where the gameplay classes are complete: the header only forward-declares them,
// and unique_ptr needs the full type to delete its object.
VnDigSceneLayer_main::VnDigSceneLayer_main() = default;
VnDigSceneLayer_main::~VnDigSceneLayer_main() = default;

void VnDigSceneLayer_main::onEnter()
{
    VnGameManager::getInstance().purgeAllResourceCache();
    system_ = &getView<VnDigSceneView>()->getDigSystem();
    system_->prepareStart(this);
    // A stage that cannot be created ends the dig here: no updates are scheduled, and ended_ makes
    // onEntered skip the overlays.
    if (!createGameplay()) {
        ended_ = true;
        getView<VnDigSceneView>()->openEventEndDialog();
        return;
    }

    scheduleUpdate();
    takeTouchesAt(getTouchPriority());
    uiLayer_ = VnUILayer::createIn(*this);
    statusArea_.initialize(*this, *uiLayer_, *system_);
    statusArea_.initActiveSkill(*system_);
    createRenderBuffer();
    depthBoard_.initRemainLabel();
    pickUp_.initialize();
    warmupCount_ = kFirstWarmUpTexture;

    prepareStart(true);
    prepareGoal();
    statusArea_.update(*system_);
}

bool VnDigSceneLayer_main::createGameplay()
{
    effects_ = std::make_unique<dig_effectManager>();
    party_ = std::make_unique<dig_playerManager>();
    enemies_ = std::make_unique<dig_enemyManager>();
    stage_ = std::make_unique<dig_stage>();
    gimmicks_ = std::make_unique<dig_gimmickManager>();
    // All five pointers are in the dig state before the first initialize, which gets that state
    // and may reach the other objects through it.
    system_->effects = effects_.get();
    system_->party = party_.get();
    system_->enemies = enemies_.get();
    system_->stage = stage_.get();
    system_->gimmicks = gimmicks_.get();

    effects_->setPaused(true);
    effects_->initialize(*system_);
    effects_->prepareRequired();
    party_->initialize(*system_);
    enemies_->initialize(*system_);
    stage_->initialize(*party_, *effects_, *enemies_, *system_);
    gimmicks_->initialize(*system_);
    return stage_->create();
}

template <class Overlay>
Overlay* VnDigSceneLayer_main::addOverlay()
{
    Overlay* overlay = createWithView<Overlay>(getView());
    // Overlays without setMainLayer are accepted too. The link and the hiding come before
    // addChild, so that an overlay does not enter the scene without them.
    if constexpr (requires { overlay->setMainLayer(this); })
        overlay->setMainLayer(this);
    overlay->setVisible(false);
    addChild(overlay, kOverlayZ);
    return overlay;
}

void VnDigSceneLayer_main::onEntered()
{
    if (ended_)
        return;
    remain_ = addOverlay<VnDigSceneLayer_remain>();
    gameOver_ = addOverlay<VnDigSceneLayer_gameover>();
    checkPoint_ = addOverlay<VnDigSceneLayer_halfway>();
    pauseMenu_ = addOverlay<VnDigSceneLayer_inventory>();
    record_.initialize(*uiLayer_, *system_, [this] { openGameOver(); });

    if (system_->rescue.rescueMode) {
        const auto addBanner = [this](std::string_view file) {
            Widget* banner = hideWidget(disableWidget(uiLayer_->addLayout(file), {}), {});
            if (banner)
                banner->setPosition(kRescueBannerPlace);
            return banner;
        };
        rescueSuccess_ = addBanner("dig_layout/dig_rescue_success.qvs");
        rescueMiss_ = addBanner("dig_layout/dig_rescue_miss.qvs");
    }
    VnGameManager::getInstance().purgeAllResourceCache();
}

void VnDigSceneLayer_main::onExit()
{
    setTapEffects(false);
    unscheduleUpdate();
    ended_ = true;
    statusArea_.release();
    goalEffect_ = nullptr;

    gimmicks_.reset();
    effects_.reset();
    enemies_.reset();
    party_.reset();
    stage_.reset();
    // The dig state lives on, for the result screens.
    system_->mainLayer = nullptr;
    system_->gimmicks = nullptr;
    system_->effects = nullptr;
    system_->enemies = nullptr;
    system_->party = nullptr;
    system_->stage = nullptr;
}

void VnDigSceneLayer_main::prepareStart(bool placeParty)
{
    const int firstRow = stage_->startRow() + system_->getMissionStart();
    const int startLine = firstRow - 1;
    if (placeParty)
        placePartyAt(startLine);
    stage_->setStartLine(startLine);
    enemies_->prepareStart(startLine);
    system_->update(0);

    const int endRow = stage_->goalRow() > kRingRows ? stage_->end() : stage_->goalRow();
    system_->dungeon.subMissionRecord.init2(firstRow, endRow, [this](int x, int y) { return stage_->getBlock(x, y); });
}

void VnDigSceneLayer_main::placePartyAt(int startLine)
{
    system_->setDepth(static_cast<float>(startLine - kRowsAboveStart));
    party_->initPartyPos(startLine, false);
}

void VnDigSceneLayer_main::prepareGoal()
{
    const int row = stage_->goalRow() - 1;
    if (row > kLastGoalRow)
        return;
    enemies_->prepareGoal(row);
    stage_->setGoal(row);
    stage_->checkNextCheckPoint();
}

void VnDigSceneLayer_main::execStart()
{
    started_ = true;
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Dig);
    if (isInTutorialDungeon()) {
        startTutorialDungeon();
        return;
    }
    // A goal of exactly 2000 still counts as a normal mission. Script 0 means that there is
    // nothing to explain, and the briefing opens at once.
    const bool isEndless = system_->dungeonKind == DungeonType::Endless || system_->getMissionGoal() > kLongMission;
    const int script = isEndless ? checkTutorial(TutorialCheck::EndlessStart) : 0;
    if (script > 0)
        execTutorial(script);
    else
        openBriefing();
}

void VnDigSceneLayer_main::openBriefing()
{
    briefing_ = addOverlay<VnDigSceneLayer_gamestart>();
    briefing_->openGameStart();
}

void VnDigSceneLayer_main::toReadyGo()
{
    setTapEffects(true);
    readyGo_ = VnReadyGoArmature::createWithFile("screen_anim/ready_go/ReadyGo.qvx", "ReadyGo");
    if (!readyGo_) {
        stage_->clearStartLine();
        toGameStart();
        return;
    }
    readyGo_->setAnchor(engine::kCentreAnchor);
    readyGo_->setSize({300, 100});
    readyGo_->setMainLayer(this);
    readyGo_->playAnimation("start");
    playSound(VnSeId::ReadyGo);
    addChild(readyGo_, kReadyGoZ, kReadyGoTag);
    VnSnapTool::deployWithinScreen(readyGo_, VnSnapTool::PLACE::Centre, engine::kCentreAnchor);
    readyGo_->setY(readyGo_->position().y + kReadyGoAboveCentre);

    // Checks at each step interval whether "start" has finished, then plays "out", stops checking
    // and clears the start line. Play itself waits for toGameStart.
    readyGo_->schedule("out", kStepSeconds, [this](float) {
        if (!readyGo_->armature().isComplete())
            return;
        readyGo_->playAnimation("out");
        readyGo_->unschedule("out");
        stage_->clearStartLine();
    });
}

void VnDigSceneLayer_main::toGameStart()
{
    removeChild(std::exchange(briefing_, nullptr));
    readyGo_ = nullptr;
    started_ = true;
    playing_ = true;
    engine::TextureCache::instance().purge();
}

void VnDigSceneLayer_main::clearCheckPoint()
{
    tutorial_.resumeDepth = static_cast<int>(system_->getDigDepth());
    stage_->clearCheckPoint();
    playing_ = true;
    // A negative use gives life back, 10 points here.
    system_->useLife(-kCheckPointHeal);
    remainCutIn_.restart();
}

void VnDigSceneLayer_main::toContinue()
{
    record_.close();
    // The index goes up first, since the goal, rows and start line below are to be the next
    // mission's.
    ++system_->missionIndex;
    system_->goalReached = false;
    // The rows asked for reach from the present depth to the new goal and 20 beyond. With a goal
    // of 300 at depth 100.4, the distance of 199.6 is cut to 199 and the result is 219.
    stage_->createInfiniteDungeon(
        static_cast<int>(static_cast<float>(system_->getMissionGoal()) - system_->getDigDepth()) + kRowsPastGoal);
    prepareStart(false);
    prepareGoal();

    demoCount_ = 0;
    gameOverHandled_ = false;
    playing_ = true;
    goal_ = false;
    goalDemo_ = false;
    goalEffect_ = nullptr;
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Dig);
    // prepareStart has set a start line, and here no Ready-Go follows to clear it.
    stage_->clearStartLine();
}

void VnDigSceneLayer_main::openGameOver()
{
    if (gameOver_)
        gameOver_->openGameOver();
}

void VnDigSceneLayer_main::respawnDungeon()
{
    // Puts the camera 9 rows above the leader, who had been scrolled out of sight: a leader in row
    // 100 gives depth 91.
    system_->setDepth(system_->leaderPos.y - kRowsAboveRespawn);
    playing_ = true;
    VnAudioController::getInstance().playBackgroundMusic(savedBgm_);
}

// May be called more than once. Stopping play and storing the blocks happen each time, the rest
// only once until toContinue resets the flag. After a goal the demo starts here and the dungeon is
// not ended yet; otherwise the run ends at once.
void VnDigSceneLayer_main::toGameOver()
{
    stopPlay();
    system_->storeBlockList();
    if (std::exchange(gameOverHandled_, true))
        return;
    system_->dungeon.reachedDepth = static_cast<int>(system_->getDigDepth());
    if (goal_) {
        initGoalDemo();
        record_.close();
    } else {
        endDungeon();
    }
}

void VnDigSceneLayer_main::endDungeon()
{
    ended_ = true;
    system_->releaseLoopSE();
    releaseData();
    model<VnDigSceneModel>()->endDungeon();
}

void VnDigSceneLayer_main::releaseData()
{
    // exchange clears each pointer before its overlay is removed, so that a later check, as in
    // openGameOver, finds null.
    removeChild(std::exchange(gameOver_, nullptr));
    removeChild(std::exchange(checkPoint_, nullptr));
    removeChild(std::exchange(pauseMenu_, nullptr));
    engine::TextureCache::instance().purge();
}

void VnDigSceneLayer_main::removeMember(int slot)
{
    // The skill buttons, the party and the deck are all indexed by the same slot and have to agree
    // on who is left.
    statusArea_.hideActiveSkill(slot);
    party_->removeMember(slot);
    system_->deck.removeMember(slot, *system_->skill);
    // Life is held to its new maximum.
    system_->useLife(0);
}

void VnDigSceneLayer_main::initGetItem(int kind, int column, int row)
{
    pickUp_.initGetItem(system_->getBlockSprite(kind), fieldPoint(Cell{column, row}.point(), system_->getDepth()));
}

void VnDigSceneLayer_main::setTapEffects(bool enabled)
{
    if (VnTapEffectSceneLayer* tapEffects = getView() ? getView()->getTapEffectLayer() : nullptr)
        tapEffects->setEnabled(enabled);
}

int VnDigSceneLayer_main::lostRow(int depth) const
{
    // On a short screen the top of the field is out of sight.
    constexpr float kFullHeight = 1380;
    // At a height of 1380 the row is `depth` itself. The fraction is cut: a screen shorter by 2.9
    // cells gives depth + 2.
    return depth + static_cast<int>((kFullHeight - static_cast<float>(designHeight_)) / kCellSize);
}

} // namespace velorn

// The header, the pages, and the choice of a dungeon.

#include "game/scene/map/vn_map_world_map_layer.h"

#include "engine/action/actions.h"
#include "engine/gui/button.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "game/scene/digstart/vn_dig_start_scene_controller.h"
#include "game/scene/map/vn_map_scene_layer.h"
#include "game/scene/map/vn_map_scene_model.h"
#include "game/scene/map/vn_map_scene_view.h"
#include "game/scene/map/vn_map_scroll_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velorn {
namespace {

using namespace engine::action;
using RequestState = VnVictimEntity::RequestState;

constexpr int kMapViewTag = 222222;
// The outgoing page takes this tag during a page change, so finishedFadeIn() can remove it without
// touching the new page, which carries kMapViewTag.
constexpr int kOldMapViewTag = 222223;
constexpr int kHeaderTag = 777777;
constexpr int kDetailTag = 555555;
constexpr int kOldMapViewZ = 1;
constexpr int kHeaderZ = 3;
constexpr int kDetailZ = 5;
/// How far the page is behind this layer's buttons and panels when a touch is handed out.
constexpr int kMapViewPriority = 2;
constexpr int kAlertTag = 0;

/// Where the header waits, behind the status bar.
constexpr float kHeaderAwayY = 359;
constexpr float kHeaderSlideSeconds = 0.3f;

constexpr std::string_view kRescueTimer = "rescue time";
constexpr int kRescueTitleSize = 40;
constexpr int kRescueLogTab = 2;

engine::Point fitted(float y)
{
    return {0, y * VnDevice::getScreenScaleWidthFit()};
}

void offerButton(engine::Node* parent, std::string_view name, bool offered, bool enabled)
{
    setPressable(showWidget(parent, name, offered), {}, offered && enabled);
}

} // namespace

VnMapEntity& VnMapWorldMapLayer::map() const
{
    return entity<VnMapEntity>();
}

VnMapSceneModel& VnMapWorldMapLayer::requests() const
{
    return *model<VnMapSceneModel>();
}

VnMapSceneLayer& VnMapWorldMapLayer::mainLayer() const
{
    return *getView<VnMapSceneView>()->mapLayer();
}

bool VnMapWorldMapLayer::isFinishedCompulsionTutorial() const
{
    return entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
}

void VnMapWorldMapLayer::enableShortcutButton(bool enabled)
{
    mainLayer().enableShortcutButton(enabled);
}

void VnMapWorldMapLayer::followShortcut(VnShortcutId id)
{
    hubView()->followShortcut(id);
}

void VnMapWorldMapLayer::forgetMapEvent()
{
    selections().selectedMapEventId = 0;
    selections().forgetNeedUpdateKindSave(NeedUpdateKind::MapForEvent);
}

void VnMapWorldMapLayer::onEnter()
{
    // Both flags are taken before the page is made, since addMapView() hands firstClearPending_ to
    // it. They last beyond this method: eventcheck() takes them down, the first in Finish and the
    // second in NewMissions.
    firstClearPending_ = !map().getClearDungeonList().empty();
    newMissionsPending_ = !map().getNewMissionDungeonList().empty();
    addMapView(0);
    rescueCommand_ = makeCommand([this] { onRescueDialogYes(); }, [this] { onRescueDialogNo(); });
    restartCommand_ = makeCommand([this] { onRestartDialogYes(); });
    registerUnitOverCommand();
    buildHeader();
    showHeader(false);
    mainLayer().enableHomeButton(false);
}

void VnMapWorldMapLayer::start()
{
    VnHubLayer::start();
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Map);
    enableShortcutButton(false);
    // The countdown in getVictimRequestMessage() subtracts this, so it has to start from zero
    // before update() begins to add to it.
    elapsedSeconds_ = 0;
    scheduleUpdate();
    goToEvent(EventState::ClearStars);
}

// An answer may release the single action kept by whenAnswered(), but only when the main layer
// awaits nothing more. After turnToMap(), for instance, an answer that leaves another one
// outstanding does not build the page; the last one does.
void VnMapWorldMapLayer::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    if (api == VnAPI::None)
        return;
    if (api == VnAPI::ScenarioRead && selections().needsUpdate(NeedUpdateKind::UserData))
        requests().syncUser();
    if (api == VnAPI::UserData) {
        selections().forgetNeedUpdateKindSave(NeedUpdateKind::UserData);
        // The model goes on to ask for the map.
        return;
    }
    // The slot is emptied before the action runs, because the action may call whenAnswered()
    // itself, as the end of the compulsory tutorial does to wait for the login bonus. Clearing it
    // afterwards would wipe out that second action.
    if (whenAnswered_ && !mainLayer().awaitsAnswers())
        std::exchange(whenAnswered_, nullptr)();
}

void VnMapWorldMapLayer::keyBackClicked()
{
    if (!busy_)
        VnHubLayer::keyBackClicked();
}

void VnMapWorldMapLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    forgetMapEvent();
    followShortcut(VnShortcutId::Home);
}

// The header and the buttons.

std::string VnMapWorldMapLayer::mapName() const
{
    const VnMapEntity::Maps* page = map().getMaps(VnMapEntity::kNowMap);
    return page ? page->name : std::string();
}

void VnMapWorldMapLayer::buildHeader()
{
    header_ = addHeader("BaseLayout/mapEntryPanel.qvs", mapName(), {}, kHeaderZ);
    // Without the layout an empty layer stands in, so the methods that move, show or search
    // header_ have an object to work on.
    if (!header_)
        header_ = VnUILayer::createIn(*this, kHeaderZ);
    header_->setTag(kHeaderTag);

    Widget* change = onRelease(header_, "changeButton", [this] { changeButtonEvent(); });
    // The layout's exc2 widget serves only as a place marker: it is hidden, and the animation
    // takes over its position, scale, rotation and depth. The tag lets setChangeButtonImage() and
    // changeButtonEvent() find the animation again.
    if (const Widget* place = hideWidget(change, "exc2")) {
        if (VnArmature* alert = VnArmature::createScreenAnimation("common_exc2")) {
            alert->setPosition(place->position());
            alert->setScale(place->scaleX(), place->scaleY());
            alert->setRotation(place->rotation());
            change->addChild(alert, place->zOrder(), kAlertTag);
        }
    }
    setChangeButtonImage();

    Widget* buttons = header_->addLayout("BaseLayout/mapMoveButtonPanel.qvs");
    VnSnapTool::adjustScreen(buttons);
    onRelease(buttons, "leftButton", [this] { moveButtonEvent(map().getBeforeMap()); });
    onRelease(buttons, "rightButton", [this] { moveButtonEvent(map().getNextMap()); });
    onRelease(buttons, "rescueButton", [this] { rescueButtonEvent(); });
    onRelease(buttons, "rescueSearchButton", [this] { rescueSearchButtonEvent(); });
    for (const std::string_view hidden : {"leftButton", "rightButton", "rescueSearchButton"})
        offerButton(buttons, hidden, false, false);
    // Stays off until finishedCutInEntryPanel() turns it on, so the panel takes no presses while
    // the header is away or sliding in.
    disableWidget(header_, "buttonPanel");
}

void VnMapWorldMapLayer::showHeader(bool shown)
{
    header_->setVisible(shown);
    header_->setTouchEnabled(shown);
}

void VnMapWorldMapLayer::setEnableMapEntryPanel(bool enabled)
{
    // The header is shown even when `enabled` is false, which only turns off its buttons. A caller
    // that wants it hidden must call showHeader(false) afterwards, as selectedDungeon() does.
    showHeader(true);
    setPressable(header_, "backButton", enabled);
    setPressable(header_, "changeButton", enabled);
}

void VnMapWorldMapLayer::setEnableMapMoveButtonPanel(bool enabled)
{
    offerButton(header_, "rescueButton", true, enabled);
    offerButton(header_, "rescueSearchButton", !map().rescueDungeonIds.empty(), enabled);
    offerButton(header_, "leftButton", map().isExistBeforeMap(), enabled);
    offerButton(header_, "rightButton", map().isExistNextMap(), enabled);
}

void VnMapWorldMapLayer::enableButtons(bool enabled)
{
    setEnableMapEntryPanel(enabled);
    setEnableMapMoveButtonPanel(enabled);
}

void VnMapWorldMapLayer::setCutInEntryPanel(std::function<void()> then)
{
    setText(header_, "contentLabel", mapName());
    // An earlier slide is dropped together with its callback; left running, it would pull the
    // header elsewhere and could move the event chain on a second time.
    header_->stopAllActions();
    header_->setPosition(fitted(kHeaderAwayY));
    header_->runAction(sequence({moveTo(kHeaderSlideSeconds, fitted(kShortcutBarHeight)), call(std::move(then))}));
}

void VnMapWorldMapLayer::setCutOutEntryPanel()
{
    disableWidget(header_, "buttonPanel");
    header_->stopAllActions();
    header_->setPosition(fitted(kShortcutBarHeight));
    header_->runAction(moveTo(kHeaderSlideSeconds, fitted(kHeaderAwayY)));
}

void VnMapWorldMapLayer::setChangeButtonImage()
{
    auto* button = header_->find<gui::Button>("changeButton");
    if (!button)
        return;
    const int eventMapId = map().getEventMapId();
    // The picture shows where the button leads: the normal map's picture while the event map is
    // shown, and the event map's picture otherwise. An event map id of 0 turns the button off
    // here.
    const bool onEventMap = eventMapId == map().nowMapId;
    button->setEnabled(eventMapId != 0);
    button->setPictures(onEventMap ? "BaseLayout/texture/common_btn_nomalmap.qvp"
                                   : "BaseLayout/texture/common_btn_eventmap.qvp");
    if (auto* alert = dynamic_cast<VnArmature*>(button->nodeByTag(kAlertTag))) {
        alert->setVisible(map().isExistGuerrillaDungeon() && !onEventMap && isFinishedCompulsionTutorial());
        if (alert->isVisible())
            alert->playAnimation("start");
        else
            alert->stopAnimation();
    }
    // The page buttons come after the header's own.
    if (gui::findOptional<Widget>(header_, "rescueSearchButton")) {
        const bool rescuesListed = !map().rescueDungeonIds.empty();
        offerButton(header_, "rescueSearchButton", rescuesListed, rescuesListed);
    }
}

// Pages.

void VnMapWorldMapLayer::addMapView(int targetDungeonId)
{
    // Makes the page for nowMapId, so turnToMap() has to set that first. A `targetDungeonId` of 0
    // names no dungeon. mapView_ then points at the new page, and this layer can reach an older
    // one only by its tag.
    const engine::Size size{VnDevice::getVisibleSize().width, getStatusHeaderOffset(true)};
    mapView_ =
        VnMapScrollView::createWithMapNo(size, map().nowMapId, *this, *this, {firstClearPending_, targetDungeonId});
    mapView_->setTouchPriority(getTouchPriority() + kMapViewPriority);
    mapView_->setPosition(fitted(kShortcutBarHeight));
    addChild(mapView_, 0, kMapViewTag);
}

void VnMapWorldMapLayer::moveButtonEvent(int mapId)
{
    if (!busy_ && mapId != 0)
        turnToMap(mapId);
}

void VnMapWorldMapLayer::changeButtonEvent()
{
    if (busy_)
        return;
    // Switches between the event map and the page it was entered from. With event map 90 and page
    // 3 shown, a press stores 3 in lastNormalMapId and turns to 90; the next press finds 90 shown
    // and turns back to 3.
    const int eventMapId = map().getEventMapId();
    if (map().nowMapId == eventMapId) {
        turnToMap(map().lastNormalMapId);
    } else {
        map().lastNormalMapId = map().nowMapId;
        turnToMap(eventMapId);
    }
    if (auto* alert = dynamic_cast<VnArmature*>(header_->find("changeButton")->nodeByTag(kAlertTag))) {
        alert->stopAnimation();
        alert->setVisible(false);
    }
}

void VnMapWorldMapLayer::rescueSearchButtonEvent()
{
    const std::vector<int>& dungeonIds = map().rescueDungeonIds;
    if (dungeonIds.empty())
        return;
    // Each press goes one further through the list and wraps round. The index starts at -1, so
    // three rescues give 0, 1, 2 and then 0 again. The remainder also keeps it in range after the
    // list has shrunk: from 4, with two left, it becomes 5 % 2 = 1.
    rescueSearchIndex_ = (rescueSearchIndex_ + 1) % static_cast<int>(dungeonIds.size());
    const int dungeonId = dungeonIds[rescueSearchIndex_];
    const int mapId = entity<VnDungeonMasterEntity>().getDungeonMasterWithId(dungeonId).mapMasterId;
    // On the shown page the view only scrolls, with touch and buttons off until
    // finishedRescueScrollEvent(). A rescue on another page needs a page change, which carries the
    // target along.
    if (mapId == map().nowMapId) {
        mapView_->setTouchEnabled(false);
        enableButtons(false);
        mapView_->setMovingDungeonWithId(dungeonId);
    } else {
        turnToMap(mapId, dungeonId);
    }
}

void VnMapWorldMapLayer::finishedRescueScrollEvent()
{
    mapView_->setTouchEnabled(true);
    enableButtons(true);
}

void VnMapWorldMapLayer::turnToMap(int mapId, int targetDungeonId)
{
    // Until finishedFadeOut() clears this, isIdle() stays false, though eventState_ may still be
    // Idle from the page before.
    changingPage_ = true;
    mapView_->setTouchEnabled(false);
    map().setNowMapNo(mapId);
    requests().updateRescue();
    requests().syncMap();
    enableSystemButoon(false);
    // The new page is made only after the answers have come. The slot holds one action, so another
    // whenAnswered() call before then would replace this one.
    whenAnswered([this, targetDungeonId] { showNewPage(targetDungeonId); });
}

void VnMapWorldMapLayer::showNewPage(int targetDungeonId)
{
    setEnableMapEntryPanel(false);
    setCutOutEntryPanel();
    forgetMapEvent();
    // The outgoing page gives up its tag and is raised above depth 0, where the new one is added.
    // It goes on covering the new page until the fade's cover has closed and finishedFadeIn()
    // removes it.
    mapView_->setTag(kOldMapViewTag);
    mapView_->setZOrder(kOldMapViewZ);
    addMapView(targetDungeonId);
    mainLayer().startFadeIn();
}

void VnMapWorldMapLayer::finishedFadeIn()
{
    removeChildByTag(kOldMapViewTag);
    mainLayer().startFadeOut();
}

void VnMapWorldMapLayer::finishedFadeOut()
{
    changingPage_ = false;
    // The chain starts over for the new page. States with nothing left to tell pass straight on,
    // and HeaderIn brings the header back.
    goToEvent(EventState::ClearStars);
}

// Dungeons.

void VnMapWorldMapLayer::selectedDungeon(int dungeonId)
{
    if (busy_ || rescueDialogOpen_)
        return;
    // During the compulsory tutorial only dungeon 1 can be chosen, and not even that at step 22,
    // from which the player is sent to the gacha.
    if (!isFinishedCompulsionTutorial() &&
        (dungeonId != kTutorialDungeon || entity<VnTutorialEntity>().tutorialScript() == kGachaScript))
        return;
    const VnMapEntity::Dungeon* dungeon = map().getDungeonWithId(dungeonId);
    if (!dungeon || !dungeon->playable)
        return;

    playSound(VnSeId::Decide);
    busy_ = true;
    enableButtons(false);
    // Has to come after enableButtons(), which shows the header again.
    showHeader(false);
    selections().selectDungeon = dungeonId;
    map().nowDungeonId = dungeonId;
    requests().requestMapMission();
    if (map().isRescueDungeon(dungeonId)) {
        // dmId is set and saved before the request for the victim list goes out. The panel then
        // waits for both answers, the mission's and the list's.
        auto& victims = entity<VnVictimEntity>();
        victims.dmId = dungeonId;
        victims.save();
        requests().requestVictimList();
    }
    whenAnswered([this, dungeonId] { openDungeonDetail(dungeonId); });
}

void VnMapWorldMapLayer::openDungeonDetail(int dungeonId)
{
    // The list can arrive empty although the dungeon is still marked for rescue. There is no panel
    // then; busy_ stays set, and answering the notice takes the player on by the dungeon shortcut.
    if (map().isRescueDungeon(dungeonId) && entity<VnVictimEntity>().victims.empty()) {
        getView()->openAttentionDialog(message("GAME_MESS_0180"), restartCommand_, nullptr, message("GAME_WORD_CLOSE"));
        return;
    }
    auto* panel = createWithView<VnDigStartDungeonDetailLayer>(getView());
    panel->setDelegate(this);
    addChild(panel, kDetailZ, kDetailTag);
    showTicker("SHORTCUT_MSG_DUNGEON_MISSION");
}

void VnMapWorldMapLayer::onRestartDialogYes()
{
    followShortcut(VnShortcutId::Dungeon);
}

void VnMapWorldMapLayer::selectBackButton()
{
    removeChildByTag(kDetailTag);
    busy_ = false;
    enableButtons(true);
    showMapTicker();
}

void VnMapWorldMapLayer::showMapTicker()
{
    showTicker(selections().rescueFlag ? "SHORTCUT_MSG_RESCUE_DUNGEON" : "SHORTCUT_MSG_DUNGEON_MAP");
}

void VnMapWorldMapLayer::selectGoButton()
{
    forgetMapEvent();
    VnSceneManager::getInstance().changeScene<VnDigStartSceneController>();
}

// The player's own rescue request.

void VnMapWorldMapLayer::rescueButtonEvent()
{
    const VnVictimEntity::VictimStatus& own = entity<VnVictimEntity>().status;
    // Relies on the order of RequestState: whatever comes after Expired has no dialog.
    if (busy_ || own.status > RequestState::Expired)
        return;
    rescueDialogOpen_ = true;
    const auto ask = [this](const std::string& title, const std::string& text) {
        getView()->openYesNoDialog(title, text, rescueCommand_, nullptr, message("GAME_WORD_LOG"),
                                   message("GAME_WORD_RETURN"));
    };
    if (own.status != RequestState::Waiting) {
        ask(message("GAME_MESS_0107"),
            message(own.status == RequestState::Rescued ? "GAME_MESS_0163" : "GAME_MESS_0108"));
        return;
    }
    const std::string title =
        message("GAME_MESS_0109", entity<VnDungeonMasterEntity>().getDungeonMasterWithId(own.dmId).dungeonName);
    ask(title, getVictimRequestMessage(true));
    getView()->setDialogTitle(title, kRescueTitleSize);
    // Only a waiting request counts down, so only its dialog gets the timer, which rewrites the
    // text once a second. Both answers stop it.
    schedule(kRescueTimer, 1, [this](float) { updateRescueTime(); });
}

void VnMapWorldMapLayer::updateRescueTime()
{
    getView()->setDialogMessage(getVictimRequestMessage(true));
}

std::string VnMapWorldMapLayer::getVictimRequestMessage(bool withRequester) const
{
    const VnVictimEntity::VictimStatus& own = entity<VnVictimEntity>().status;
    // timeLeft stays as reported; the whole seconds since start() come off it, and the result
    // never falls below 0. With 3725 reported and 60.4 seconds gone, 3725 - 60 = 3665 is left,
    // which is 1 hour, 1 minute and 5 seconds.
    const auto left = static_cast<int>(std::max(own.timeLeft - std::floor(elapsedSeconds_), 0.0));
    const int hours = left / VnDateTool::kHour;
    const int minutes = left % VnDateTool::kHour / VnDateTool::kMinute;
    const int seconds = left % VnDateTool::kMinute;
    return withRequester ? message("GAME_MESS_0112", own.username, own.count, hours, minutes, seconds)
                         : message("GAME_MESS_0113", own.count, hours, minutes, seconds);
}

void VnMapWorldMapLayer::onRescueDialogYes()
{
    unschedule(kRescueTimer);
    selections().selectedTabMail = kRescueLogTab;
    followShortcut(VnShortcutId::Mail);
}

void VnMapWorldMapLayer::onRescueDialogNo()
{
    unschedule(kRescueTimer);
    rescueDialogOpen_ = false;
}

} // namespace velorn

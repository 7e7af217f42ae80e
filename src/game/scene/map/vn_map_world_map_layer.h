#pragma once

#include "game/scene/digstart/vn_dungeon_detail_delegate.h"
#include "game/scene/map/vn_map_scroll_view_delegate.h"
#include "game/scene/map/vn_map_treasure_dialog_delegate.h"
#include "game/ui/hub/vn_shortcut_id.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

namespace velorn {

class VnMapEntity;
class VnMapSceneLayer;
class VnMapSceneModel;
class VnMapScrollView;
enum class TreasureType;

/// The world map between the two bars: its header and buttons, the page that is shown, and the choice of a dungeon.
/// On starting, and after each page change, it first goes through all that is new; see eventcheck().
class VnMapWorldMapLayer : public VnHubLayer,
                           public VnMapScrollViewDelegate,
                           public VnDungeonDetailDelegate,
                           public VnMapTreasureDialogDelegate,
                           public VnTutorialLayerDelegate,
                           public VnObserver {
public:
    /// The solo tutorial that leads to the ranking.
    static constexpr int kRankingScript = 33;

    void start() override;
    /// Whether the player has been told everything, and may use the map.
    bool isIdle() const { return eventState_ == EventState::Idle && !changingPage_; }
    VnMapScrollView* mapView() const { return mapView_; }

    bool isFinishedCompulsionTutorial() const override;
    /// Where the player's own rescue request waits, and for how much longer.
    std::string getVictimRequestMessage(bool withRequester) const override;
    void enableShortcutButton(bool enabled);

    // The main layer's cover has closed, and opened again, for a page change.
    void finishedFadeIn();
    void finishedFadeOut();

    void selectedDungeon(int dungeonId) override;
    void finishedScrollEvent() override;
    void finishedBackScrollEvent() override { advanceEvent(); }
    void finishedRescueScrollEvent() override;
    void selectBackButton() override;
    void selectGoButton() override;
    void selectCloseButton() override;
    void selectTreasureButton() override;
    void closeTutorial() override;

    void backButtonEvent(Widget* sender, gui::Event event) override;
    void keyBackClicked() override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void update(float seconds) override { elapsedSeconds_ += seconds; }

private:
    /// In the order in which they run.
    enum class EventState {
        ClearStars,
        Vehicle,
        VehicleShown,
        NewRoutes,
        NewMissions,
        MapShown,
        Lithograph,
        LithographShown,
        Artifact,
        ArtifactShown,
        UnitOver,
        HeaderIn,
        RescueNotice,
        Tutorial,
        Finish,
        Idle,
    };
    struct TreasureStep;

    static constexpr int kTutorialDungeon = 1;
    /// The compulsory tutorial's step from which the player is sent to the gacha.
    static constexpr int kGachaScript = 22;

    VnMapEntity& map() const;
    VnMapSceneModel& requests() const;
    VnMapSceneLayer& mainLayer() const;
    /// Runs once every request that is under way has succeeded.
    void whenAnswered(std::function<void()> action) { whenAnswered_ = std::move(action); }
    void followShortcut(VnShortcutId id);
    void forgetMapEvent();

    // The header and the buttons.
    void buildHeader();
    std::string mapName() const;
    void showHeader(bool shown);
    void setEnableMapEntryPanel(bool enabled);
    void setEnableMapMoveButtonPanel(bool enabled);
    void enableButtons(bool enabled);
    void setCutInEntryPanel(std::function<void()> then);
    void setCutOutEntryPanel();
    void setChangeButtonImage();

    // Pages.
    void addMapView(int targetDungeonId);
    void moveButtonEvent(int mapId);
    void changeButtonEvent();
    void rescueSearchButtonEvent();
    void turnToMap(int mapId, int targetDungeonId = 0);
    void showNewPage(int targetDungeonId);

    // Dungeons and rescues.
    void openDungeonDetail(int dungeonId);
    void showMapTicker();
    void rescueButtonEvent();
    void updateRescueTime();
    void onRescueDialogYes();
    void onRescueDialogNo();
    void onRestartDialogYes();

    // What is new, in vn_map_world_map_layer_events.cpp.
    /// Runs the current state, which either moves on at once or begins something whose end does.
    void eventcheck();
    void goToEvent(EventState state);
    void advanceEvent();
    void finishedCutInEntryPanel();
    bool showRescueNotice();
    void cbUnitOver_Select(engine::Object* button) override { cbMulti_Select(button); }
    void cbMulti_Select(engine::Object* button);

    /// Only in the three states that present a treasure.
    const TreasureStep& treasureStep() const;
    void presentTreasure();
    void createTreasureDialog(TreasureType kind);
    bool startLithographStory();
    void watchLithographStory();
    void showBars(bool shown);

    bool isExistTutorial();
    int dueSoloScript();
    void closeCompulsoryTutorial(int script);
    void showFirstBonus();

    VnMapScrollView* mapView_ = nullptr;
    VnUILayer* header_ = nullptr;
    VnDialogCommand* rescueCommand_ = nullptr;
    VnDialogCommand* restartCommand_ = nullptr;
    std::function<void()> whenAnswered_;

    EventState eventState_ = EventState::ClearStars;
    bool firstClearPending_ = false;
    bool newMissionsPending_ = false;
    bool lithographShown_ = false;
    bool vehicleShown_ = false;

    /// A dungeon's panel, a story or a bonus has the screen.
    bool busy_ = false;
    bool changingPage_ = false;
    bool rescueDialogOpen_ = false;
    int rescueSearchIndex_ = -1;
    /// Since start(), which is when the rescue request's time was reported.
    double elapsedSeconds_ = 0;
};

} // namespace velorn

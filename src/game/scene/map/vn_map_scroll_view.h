#pragma once

#include "game/entity/map/vn_map_entity.h"
#include "game/scene/map/cloud_map.h"
#include "game/scene/map/vn_map_scroll_view_delegate.h"
#include "game/ui/touch/vn_scroll_view.h"
#include "game/ui/widgets.h"

namespace engine {
class SpriteBatch;
}

namespace velorn {

class VnFllowEntity;
class VnSceneLayer;

/// One page of the world map, to drag and zoom: its picture, dungeons, routes and clouds.
///
/// It starts out as the player last saw the page, and takes no touches. The owner then has it play what has changed,
/// one step after the other, and hears of the end of each as its delegate.
class VnMapScrollView : public VnScrollView, private engine::ScrollViewDelegate {
public:
    using Dungeon = VnMapEntity::Dungeon;

    /// What the camera starts on, unless another screen has asked for a dungeon.
    struct Focus {
        /// The dungeon of the last dig, in place of the newest one.
        bool firstClearPending = false;
        /// Wins over all else; 0 for none.
        int targetDungeonId = 0;
    };

    /// The view builds itself when it enters the scene, from the entities of `owner`, which is to be its parent.
    static VnMapScrollView* createWithMapNo(engine::Size viewSize, int mapNo, VnSceneLayer& owner,
                                            VnMapScrollViewDelegate& delegate, Focus focus);
    VnMapScrollView(int mapNo, VnSceneLayer& owner, VnMapScrollViewDelegate& delegate, Focus focus);

    /// None for a dungeon that is not on this page.
    Widget* chipOf(int dungeonId) const;

    // What has changed.

    void drawClearDungeonPoint();
    void setNewLineEvent();
    void setMovingNewMisson();
    /// Brings every chip up to date, with its markers, and keeps the countdowns running.
    void drawNowDungeonPointEffect();

    void setMovingDungeonWithId(int dungeonId);
    void setTutorialFrameAnim(int dungeonId, bool on);

    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

protected:
    void onEnter() override { setDungeon(); }
    void onExit() override { unscheduleAll(); }

private:
    using Route = VnMapEntity::Route;
    enum class StarKind { Clear, Mission };
    /// The camera's move, stopped when a new route has been drawn.
    static constexpr int kCameraAction = 999;

    VnMapEntity& map() const;
    VnFllowEntity& selections() const;

    // Building.
    void setDungeon();
    engine::SpriteBatch* addBatch(std::string_view picture, int z);
    void drawDungeonPoint();
    void drawDungeonLine(const std::vector<Route>& routes);
    /// The dots of that first share of the way that the batch lacks.
    void drawDots(engine::SpriteBatch* batch, const Route& route, float share) const;
    void setupCloudNode();
    void initCloud(CloudMap::Area cell);
    void initBigCloud();

    // The camera.
    void updateDungeonPosition();
    int getFinishedDungeonPoint() const;
    int getNowPoint() const;
    bool isAcquireItem(const Dungeon& dungeon, int itemId) const;
    engine::Point offsetFor(engine::Point place) const;
    /// Goes straight on when there is no such dungeon.
    void moveCamera(int dungeonId, std::function<void()> then);
    void scrollViewDidZoom(engine::ScrollView& view) override;
    const Dungeon* getTouchDungeon(engine::Point point) const;
    const Dungeon* getOpeningDungeonWithId(int dungeonId) const;

    // The animations, in vn_map_scroll_view_events.cpp.
    void drawClearDungeonPointEffectStart(Dungeon shown, int clearedMissions);
    void drawNewMissionDungeonPoint();
    static void setStarEffect(Widget& chip, const Dungeon& dungeon, StarKind kind);
    void setMovingNewDungeon();
    void setDrawingNewLineAction();
    void drawNewLine(float seconds);
    void updateCloud();
    void prepareNewLine();
    bool isHighlighted(const Dungeon& dungeon) const;
    void updateMapChip();

    int mapNo_;
    VnSceneLayer& owner_;
    VnMapScrollViewDelegate& delegate_;
    Focus focus_;

    engine::Node* chips_ = nullptr;
    engine::SpriteBatch* dots_ = nullptr;
    engine::SpriteBatch* newDots_ = nullptr;
    engine::SpriteBatch* bigClouds_ = nullptr;
    engine::SpriteBatch* smallClouds_ = nullptr;

    /// With the values that their chips show.
    std::vector<Dungeon> opened_;
    /// The dungeons at the end of new routes, which stay hidden until their line is drawn.
    std::vector<int> newChipIds_;
    float newLineTime_ = 0;
    bool newLineRunning_ = false;
    bool namesShown_ = true;
};

} // namespace velorn

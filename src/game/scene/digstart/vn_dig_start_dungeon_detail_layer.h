#pragma once

#include "game/entity/map/vn_map_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/scene/digstart/vn_dungeon_detail_delegate.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/paging.h"

#include <span>

namespace engine::gui {
class PageView;
}

namespace velorn {

class MissionItemList;

/// The panel over the world map that shows the selected dungeon's missions, one a page, and starts the chosen one.
/// "map/missions" must have been answered, and for a rescue dungeon "victim/list" too. It slides in by itself.
class VnDigStartDungeonDetailLayer : public VnHubLayer, public VnObserver {
public:
    VnDigStartDungeonDetailLayer();
    ~VnDigStartDungeonDetailLayer() override;

    /// Before the panel is added. Not kept alive.
    void setDelegate(VnDungeonDetailDelegate* delegate) { delegate_ = delegate; }

    /// The touches on the pages, for a swipe.
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    /// The timer that refreshes the state of the player's own rescue request.
    static constexpr std::string_view kMeterTimer = "meter";

    using Mission = VnMapEntity::MissionTreasures;
    using RequestState = VnVictimEntity::RequestState;

    /// What the open dialog asks.
    enum class Question { None, Recover, ConfirmRecovery, FindVehicle };

    bool isInCompulsoryTutorial() const;
    bool isInfinity() const { return dungeon_.type == DungeonType::Endless; }
    int getMissionStamina(const Mission& mission) const;
    /// What starting that mission takes: nothing for the restart that a rescue has earned.
    int startStamina(const Mission& mission) const;
    /// Of the player's own rescue request; None unless it is for that mission.
    RequestState ownRequest(const Mission& mission) const;
    /// The player whom that mission offers to rescue; with uid 0 when there is none.
    VnVictimEntity::Victim victimOf(const Mission& mission) const;

    // The pages: vn_dig_start_dungeon_detail_layer_pages.cpp.
    void setupMenu();
    void addPage(const Mission& mission);
    int firstPage() const;
    void setInfoPanel(Widget* panel, const Mission& mission);
    static void setInfoPanelHelp(Widget* panel);
    void refreshPageInfoPanel();
    static void setSoulPanel(Widget* panel, const Mission& mission);
    void setConsoleInfinityPanel(Widget* console);
    static void setConsoleRescuePanel(Widget* console, const VnVictimEntity::Victim& victim);
    void setConsoleHelpPanel(Widget* console, const Mission& mission);
    void updateMeterLabel(Widget* label);
    void pageViewEvent();
    void leftButtonEvent();
    void rightButtonEvent();
    void itemButtonEvent(const Mission& mission);

    std::string title() const;
    void cutIn();
    void cutOut();

    void normalGameButtonEvent(const Mission& mission);
    void rescueGameButtonEvent(const Mission& mission);
    /// The play conditions are those that the dig is to be held to.
    void go(const Mission& mission, int victimUid, int victimDepth, bool restart,
            std::span<const VnMissionMasterEntity::PlayCondition> conditions);
    bool isHaveDungeonVehicle() const;
    std::string getInfoStringWithNeedVehicle() const;
    void onDialogYes();
    void buyRecovery();
    void finishedPurchaseProduct();
    void showRecoveryResult();

    VnDungeonDetailDelegate* delegate_ = nullptr;
    VnDungeonMasterEntity::DungeonMaster dungeon_;
    /// The pages' buttons refer to its missions.
    VnMapEntity::DungeonTreasures treasures_;

    VnUILayer* root_ = nullptr;
    Widget* mainPanel_ = nullptr;
    gui::PageView* pages_ = nullptr;
    std::unique_ptr<MissionItemList> itemList_;
    engine::Node* shop_ = nullptr;
    PageFlick flick_;

    VnDialogCommand* command_ = nullptr;
    Question question_ = Question::None;
    bool backAllowed_ = false;
    bool leaving_ = false;
};

} // namespace velorn

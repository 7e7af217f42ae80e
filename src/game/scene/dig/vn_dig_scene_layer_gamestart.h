#pragma once

#include "game/scene/dig/layout_player.h"
#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/ui/widgets.h"

namespace velorn {

/// The mission briefing: the rules of an endless or chained dungeon, then the bonus or rescue mission. It hands over to
/// Ready-Go, at once when there is nothing to tell.
class VnDigSceneLayer_gamestart : public VnDigHubSceneLayer {
public:
    void openGameStart();

protected:
    void onEnter() override;

private:
    void showBonusMission();
    engine::Node* createMissionIcon(const Widget& holder) const;
    void openInfinityDialog() { openNotice("dig_layout/dig_infinity_dialog.qvs"); }
    void openMissionClearDialog() { openNotice("dig_layout/dig_mission_clear_dialog.qvs"); }
    void openNotice(std::string_view file);
    void openBonusMissionDialog();
    void cbStartGame();
    void cbEndCloseAction();

    std::string_view file_;
    Widget* panel_ = nullptr;
    LayoutPlayer player_;
};

} // namespace velorn

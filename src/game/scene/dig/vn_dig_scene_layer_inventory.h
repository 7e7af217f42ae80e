#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/scene/dig/layout_player.h"
#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/ui/widgets.h"

namespace engine::gui {
class ListView;
}

namespace velorn {

class VnSlider;

/// The pause menu: the party and its skills, the missions' progress and the finds so far, with a way back to the dig
/// and a way out of it.
class VnDigSceneLayer_inventory : public VnDigHubSceneLayer, public VnObserver {
public:
    /// Showing it brings its contents up to date.
    void setVisible(bool visible) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    void setUpParty();
    Widget* addBalloon(std::string_view file);
    void setUpItemList();
    void refreshContents();
    void refreshMissions();
    void refreshItems();
    void setReady(bool ready);
    void cbResume();
    void cbRetire();
    void cbSkill(const VnDigUnitEntity::Unit& unit, const Widget& sender, gui::Event event);

    Widget* panel_ = nullptr;
    /// For a unit with one skill, and for one with two.
    Widget* singleBalloon_ = nullptr;
    Widget* doubleBalloon_ = nullptr;
    gui::ListView* list_ = nullptr;
    VnSlider* slider_ = nullptr;
    LayoutPlayer player_;
    /// The buttons may act: from the end of "open", and again once the player chose to stay.
    bool ready_ = true;
};

} // namespace velorn

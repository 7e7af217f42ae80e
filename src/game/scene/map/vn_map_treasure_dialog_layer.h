#pragma once

#include "game/entity/collection/vn_treasure_master_entity.h"
#include "game/scene/map/vn_map_treasure_dialog_delegate.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// Shows, over the world map, a treasure that the last dig has added to. The treasure entity must hold the list of its
/// kind. The player goes on, or turns to the treasure screen or the lithograph's story.
class VnMapTreasureDialogLayer : public VnHubLayer {
public:
    /// `notVehicle` has it say that the player lacks the vehicle.
    static VnMapTreasureDialogLayer* createWithViewAndParam(VnSceneView* view, TreasureType kind, int seriesId,
                                                            bool notVehicle);
    VnMapTreasureDialogLayer(TreasureType kind, int seriesId, bool notVehicle);

    /// Not kept alive.
    void setDelegate(VnMapTreasureDialogDelegate* delegate) { delegate_ = delegate; }
    /// The first button offers the story. Set this before the dialog is added.
    void setStoryButtonMode(bool on) { storyButtonMode_ = on; }

    void backButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}
    void keyBackClicked() override {}

protected:
    void onEnter() override;

private:
    void showArticle();
    void showAssembly();
    void setupButtons(bool onlyNext);
    void setTouchEnableButton(bool enabled);
    void treasureButtonEvent();
    void nextButtonEvent();

    void setCutInWidget();
    void finishedCutInWidget() { setTouchEnableButton(true); }
    void finishedCutOutWidget();
    void finishedCutOutWidgetToTreasure();
    void setCutOutWidget(std::function<void()> then);

    TreasureType kind_;
    int seriesId_;
    bool notVehicle_;
    bool storyButtonMode_ = false;
    VnMapTreasureDialogDelegate* delegate_ = nullptr;
    Widget* panel_ = nullptr;
};

} // namespace velorn

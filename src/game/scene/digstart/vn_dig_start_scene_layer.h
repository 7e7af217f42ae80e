#pragma once

#include "game/scene/digstart/vn_dig_start_layer_id.h"
#include "game/ui/hub/vn_switching_main_layer.h"

namespace velorn {

/// The main layer of the pre-dig scene, which names its screens by their layer id.
class VnDigStartSceneLayer : public VnSwitchingMainLayer {
public:
    VnDigStartSceneLayer();

    /// Changes when the cover has faded out.
    VnDigStartLayerId currentLayerId() const { return currentId_; }
    /// While a screen enters, this is its own id.
    VnDigStartLayerId nextLayerId() const { return nextId_; }
    bool isSwitching() const override { return currentId_ != nextId_; }

    /// The choice of a partner or, during the compulsory tutorial, the deck check. No deck has a partner from here on.
    void showFirstScreen();
    /// Takes the place of a switch that is under way.
    void changeLayer(VnDigStartLayerId id, VnHubLayer& screen);

    /// Tells the server which deck the player has turned to, unless it knows.
    void sendActiveDeck();

private:
    static Extent extentOf(VnDigStartLayerId id);

    void requestRefreshes() override;
    void noteRefresh(VnAPI api) override;
    void finishSwitch() override { currentId_ = nextId_; }

    VnDigStartLayerId currentId_ = VnDigStartLayerId::PartnerSelect;
    VnDigStartLayerId nextId_ = VnDigStartLayerId::PartnerSelect;
};

} // namespace velorn

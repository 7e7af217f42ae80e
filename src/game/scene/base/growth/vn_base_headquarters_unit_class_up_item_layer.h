#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The jewel list: every jewel, found or not, and for each the way to a dungeon that holds it.
class VnBaseHeadquartersUnitClassUpItemLayer : public VnHubLayer {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;

protected:
    void onEnter() override;

private:
    void showJewel(Widget* panel, int number);
    void openJewelDialog(int itemId);
    bool isCollected(int itemId) const;
    bool isReachable(int itemId) const;
    void cbGoToMapOk(int itemId);
};

} // namespace velorn

#pragma once

#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

namespace velorn {

/// The other players' units, of which one is lent to the fifth slot of every deck.
class VnDigStartPartnerSelectLayer : public VnHubLayer, public VnTutorialLayerDelegate {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void closeTutorial() override;

protected:
    void onEnter() override;

private:
    void initPartnerCell();
    void sortButtonEvent();
    void decideButtonEvent(int uid);
    void longTouchButtonEvent(Widget* sender, gui::Event event);
    void longTouchEvent();
    void skillButtonEvent(Widget* sender, gui::Event event);

    VnUILayer* root_ = nullptr;
    Widget* balloon_ = nullptr;
    /// A hold on the cell, or on its picture, is given up by a move of more than half of this.
    engine::Size cellSize_;
};

} // namespace velorn

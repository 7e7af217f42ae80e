#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

enum class TreasureType;

/// The treasure screen: the tabs, over the table of articles, vehicles or lithographs. The fourth tab is the book.
class VnBaseTreasureExcavationListLayer : public VnHubLayer {
public:
    static constexpr int kBookTab = 4;

    void backButtonEvent(Widget* sender, gui::Event event) override;
    void tabButtonEvent(Widget* sender, gui::Event event) override;
    void keyBackClicked() override;

protected:
    void onEnter() override;

private:
    void showTab(int tab);
    void changeLayer(TreasureType type);

    VnUILayer* header_ = nullptr;
    VnHubLayer* table_ = nullptr;
    int currentTab_ = 0;
};

} // namespace velorn

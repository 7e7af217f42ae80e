#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The book's page of the selected monster.
class VnBaseTreasureMonsterDetail : public VnHubLayer {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;

protected:
    void onEnter() override;
};

} // namespace velorn

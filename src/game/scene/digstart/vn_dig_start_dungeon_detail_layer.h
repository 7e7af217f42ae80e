#pragma once

#include "game/scene/digstart/vn_dungeon_detail_delegate.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The panel over the world map that shows a dungeon's missions, one a page, and starts the chosen one.
class VnDigStartDungeonDetailLayer : public VnHubLayer {
public:
    /// Before the panel is added. Not kept alive.
    void setDelegate(VnDungeonDetailDelegate* delegate) { delegate_ = delegate; }

    void backButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override { delegate_->selectBackButton(); }

private:
    VnDungeonDetailDelegate* delegate_ = nullptr;
};

} // namespace velorn

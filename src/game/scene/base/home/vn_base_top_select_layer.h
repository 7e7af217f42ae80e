#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The home screen.
class VnBaseTopSelectLayer : public VnHubLayer {
public:
    void backButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}
};

} // namespace velorn

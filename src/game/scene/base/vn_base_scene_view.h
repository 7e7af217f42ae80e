#pragma once

#include "engine/gui/widget.h"
#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_hub_scene_view.h"

namespace velorn {

class VnUILayer;

/// The view of the home base.
class VnBaseSceneView : public VnHubSceneView {
public:
    /// Switches to the screen of a status; nothing for a status that has none.
    virtual void openScreen(kVnBaseStatus /*status*/) {}

    /// A new GUI root with a screen's header and, when named, its content. Its origin is the shortcut bar's top left
    /// corner. None when the header cannot be loaded. Screens call VnHubLayer::addHeader().
    static VnUILayer* createBaseHeader(std::string_view layout, std::string_view title, engine::gui::Listener onBack,
                                       std::string_view contentLayout = {});
    static void setEntryTitle(VnUILayer* header, std::string_view title);
};

} // namespace velorn

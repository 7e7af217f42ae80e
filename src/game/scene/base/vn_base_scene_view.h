#pragma once

#include "engine/gui/widget.h"
#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_hub_scene_view.h"

namespace velorn {

class VnBaseSceneLayer;
class VnUILayer;

/// The view of the home base.
class VnBaseSceneView : public VnHubSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override;
    void message_shortcut(VnShortcutId id) override;

    /// Switches to the screen of a status; nothing for a status that has none. Screens call VnHubLayer::openScreen().
    virtual void nextLayer(kVnBaseStatus status);
    /// Stores the shortcut, and lights its button up.
    void selectShortcut(VnShortcutId id);
    /// Selects that shortcut, which saves the selections, and changes to the world map.
    void goToMap(bool clearStack = true);

    VnBaseSceneLayer* baseLayer() const;

    /// A new GUI root with a screen's header and, when named, its content. Its origin is the shortcut bar's top left
    /// corner. None when the header cannot be loaded. Screens call VnHubLayer::addHeader().
    static VnUILayer* createBaseHeader(std::string_view layout, std::string_view title, engine::gui::Listener onBack,
                                       std::string_view contentLayout = {});
    static void setEntryTitle(VnUILayer* header, std::string_view title);

protected:
    void onEnter() override;
};

} // namespace velorn

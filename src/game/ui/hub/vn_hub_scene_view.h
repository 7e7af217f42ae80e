#pragma once

#include "game/framework/vn_scene_view.h"
#include "game/ui/hub/vn_shortcut_id.h"

namespace velorn {

class VnBaseTransitionLayer;
class VnHubMainLayer;

/// The view of a scene with both bars: the home base, the world map or the pre-dig scene. A derived view overrides
/// message_shortcut(). Without a shortcut bar, the operations on it do nothing.
class VnHubSceneView : public VnSceneView {
public:
    VnHubMainLayer* hubMainLayer() const;
    VnBaseTransitionLayer* getTransitionLayer() const;

    void setShortcutNewText(VnShortcutId id, bool visible);
    void setShortcutExc(VnShortcutId id, bool visible);
    void setShortcutCurrentButton(VnShortcutId id);
    void setShortcutMessageText(std::string_view text, float delay);

    /// For the buttons of the two bars. False, with nothing done, when the game has already moved on to another scene.
    bool followShortcut(VnShortcutId id);
};

} // namespace velorn

#pragma once

#include "game/framework/vn_scene_layer.h"

namespace velorn {

class VnBaseTransitionLayer;

/// What the main layers of the home base, the world map and the pre-dig scene share: they hold the shortcut bar, and
/// show one VnHubLayer at a time.
class VnHubMainLayer : public VnSceneLayer {
public:
    /// None before addShortcutBar().
    VnBaseTransitionLayer* getTransitionLayer() const { return shortcutBar_; }

    void enableShortcutButton(bool enabled);
    void enableHomeButton(bool enabled);
    /// The home button and, unless the current screen covers them, the shortcut buttons.
    void enableSystemButoon(bool enabled);

    /// Whether a request is under way, or has failed and is kept for a retry.
    bool awaitsAnswers() const;
    /// Whether another screen is on its way.
    virtual bool isSwitching() const { return false; }

protected:
    /// In front of the screens, and with its buttons off.
    void addShortcutBar();
    virtual bool coversShortcutBar() const { return false; }

private:
    VnBaseTransitionLayer* shortcutBar_ = nullptr;
};

} // namespace velorn

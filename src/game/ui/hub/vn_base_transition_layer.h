#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/ui/hub/vn_shortcut_id.h"
#include "game/ui/widgets.h"

#include <map>

namespace engine::gui {
class LayoutAnimation;
}

namespace velorn {

class VnBaseSceneLayer;
class VnUILayer;

/// The shortcut bar at the bottom of the screen: six buttons under a ticker. It builds itself when it enters the scene.
/// An id that has no button is allowed everywhere.
class VnBaseTransitionLayer : public VnSceneLayer {
public:
    VnBaseTransitionLayer();
    ~VnBaseTransitionLayer() override;

    VnShortcutId currentButton() const { return current_; }
    /// Lights that button up, in which state it cannot be pressed.
    void setCurrentButton(VnShortcutId id);
    void enableButton(bool enabled) { setBrightButton(enabled); }
    void setBrightButton(bool enabled);
    /// A disabled bar is hidden too.
    void setEnabled(bool enabled);

    void setVisibleNewText(VnShortcutId id, bool visible);
    void setVisibleExc(VnShortcutId id, bool visible);
    /// Switches the gacha button on, and points at it.
    void setTutorialAnim();

    /// Replaces the ticker's text, which starts to run after `delay` seconds. Its lines follow each other in one row.
    void setMessageText(std::string_view text, float delay, engine::Color color = engine::kWhite);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Badge;

    void multiButtonEvent(Widget* sender, gui::Event event);
    /// The home base's main layer, when the bar is in the home base.
    const VnBaseSceneLayer* homeBase() const;
    void showBadge(const Badge& badge, VnShortcutId id, bool visible);
    void startScrollMessage();

    VnUILayer* root_ = nullptr;
    std::map<VnShortcutId, engine::Ref<gui::LayoutAnimation>> animations_;
    VnShortcutId current_ = VnShortcutId::None;
    bool buttonsEnabled_ = true;
};

} // namespace velorn

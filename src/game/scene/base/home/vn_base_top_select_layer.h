#pragma once

#include "engine/gui/layout_animation.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/scene/base/home/sliding_panel.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The home screen: banners, the party on its turntable, and the buttons to everything else.
class VnBaseTopSelectLayer : public VnHubLayer {
public:
    void start() override;
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    /// Only the back key leads here: the screen has no back button.
    void backButtonEvent(Widget* sender, gui::Event event) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void setupBanners();
    void setupButtons();
    void setupTurntable();

    /// Answers whether the banners are to move on by themselves again: only a gacha that is not on offer leaves the
    /// screen as it is.
    bool followBanner(const VnBannerEntity::Banner& banner);
    void longTapBaseUnit(int slot);

    Widget* layout_ = nullptr;
    std::optional<SlidingPanel> drawer_;
    /// The lamp on the drawer's handle, while it calls.
    engine::Ref<gui::LayoutAnimation> light_;
};

} // namespace velorn

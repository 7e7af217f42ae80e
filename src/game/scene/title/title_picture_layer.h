#pragma once

#include "engine/gui/layout_animation.h"
#include "game/scene/title/vn_title_scene_layer.h"
#include "game/ui/widgets.h"

#include <array>

namespace velorn {

/// What the two screens with the game's title have in common: the header, the footer to tap, and five diggers.
class TitlePictureLayer : public VnTitleSceneLayer {
public:
    void keyBackClicked() override { keyBackToTerminate(); }

protected:
    using Figures = std::array<int, 5>;
    static constexpr Figures kDefaultFigures{4, 2, 1, 3, 5};

    /// `onStart` runs when the footer is tapped while the screen is armed.
    void build(const Figures& models, std::function<void()> onStart);
    void onArmed() override;
    void onExit() override { unregisterTerminateCommand(); }
    void stopFooterAnimation();

    Widget* footer() const { return footer_; }

private:
    void addFigures(const Figures& models, const Widget* ground);
    void cbEButtonEvent();

    Widget* footer_ = nullptr;
    engine::Ref<gui::LayoutAnimation> footerAnimation_;
};

} // namespace velorn

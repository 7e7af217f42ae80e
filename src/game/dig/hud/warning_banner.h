#pragma once

#include "engine/gui/layout_animation.h"
#include "engine/render/shader_program.h"

namespace velorn {

class VnUILayer;

/// The danger banner and its music. It opens across the field, and then moves up out of the way.
class WarningBanner {
public:
    /// `iconY` is the height of the HUD's skill buttons, below which the banner stays.
    void initWarning(VnUILayer& uiLayer, float iconY);
    /// One step.
    void updateWarning(bool due);

private:
    void open();
    void close();
    void stayOpen();
    void play(std::string_view animation);

    engine::gui::Widget* layout_ = nullptr;
    engine::Ref<engine::gui::LayoutAnimation> action_;
    engine::Ref<engine::ShaderProgram> program_;
    float openingY_ = 0;
    float restingY_ = 0;
    bool shown_ = false;
    bool looping_ = false;
    /// Seconds since it opened or closed.
    float time_ = 0;
};

} // namespace velorn

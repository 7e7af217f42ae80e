/*
 * Binds two volume sliders and a toggle to the audio entity. The controls take their first state
 * from the entity; each change is written back to it, saved, and then applied to the audio or
 * shown on the button.
 */
#include "game/scene/base/library/vn_base_option_other_layer.h"

#include "engine/gui/button.h"
#include "engine/gui/slider.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/messages.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <cmath>

namespace velorn {

void VnBaseOptionOtherLayer::onEnter()
{
    constexpr float kGap = 4;
    root_ = addHeader(kPlainHeader, message("GAME_WORD_OPTION"), "BaseLayout/other_option.qvs");
    const Widget* header = gui::find(root_, "entryPanel");
    Widget* panel = gui::find(root_, "Root");
    if (!header || !panel)
        return;
    deployAdjustContentPanel(panel, Place::Centre);
    // The panel's height and the gap are scaled together: under a header at y 900, a panel 700
    // high at scale 0.5 gets y 900 - 704 * 0.5 = 548.
    panel->setY(header->position().y - (panel->size().height + kGap) * panel->scaleY());

    auto& settings = entity<VnAudioEntity>();
    setupVolume("Slider_BGM_Volume", settings.musicVolume,
                [](float volume) { VnAudioController::getInstance().setBackgroundMusicVolume(volume); });
    setupVolume("Slider_SE_Volume", settings.effectVolume,
                [](float volume) { VnAudioController::getInstance().setEffectsVolume(volume); });
    onRelease(root_, "skillTouchButton", [this] { skillTouchButtonEvent(); });
    showSkillSetting();
    showTicker("SHORTCUT_MSG_OTHER_OPTION");
}

void VnBaseOptionOtherLayer::setupVolume(std::string_view sliderName, float& volume, std::function<void(float)> apply)
{
    auto* slider = gui::find<gui::Slider>(root_, sliderName);
    if (!slider)
        return;
    // Rounded, because the product may fall just short of a whole number: 28.999998 would be cut
    // to 28.
    slider->setPercent(static_cast<int>(std::lround(volume * 100)));
    // The listener holds the volume by reference, so it has to be a field that outlives the
    // slider, as those of the entity passed in by onEnter() are.
    slider->setPercentListener([this, slider, &volume, apply = std::move(apply)](Widget*, gui::Event) {
        volume = static_cast<float>(slider->percent()) / 100;
        entity<VnAudioEntity>().save();
        apply(volume);
    });
    // The sound waits for the end of the drag; in the percent listener it would play at each step.
    onTouch(slider, {}, [](Widget*, gui::Event event) {
        if (event == gui::Event::Ended || event == gui::Event::Cancelled)
            playSound(VnSeId::Decide);
    });
}

void VnBaseOptionOtherLayer::skillTouchButtonEvent()
{
    playSound(VnSeId::Decide);
    auto& settings = entity<VnAudioEntity>();
    settings.skillButton = !settings.skillButton;
    settings.save();
    showSkillSetting();
}

// Reads the setting anew, so it serves both the first display and the one after a toggle.
void VnBaseOptionOtherLayer::showSkillSetting()
{
    if (auto* button = gui::find<gui::Button>(root_, "skillTouchButton")) {
        button->setPictures(entity<VnAudioEntity>().skillButton ? "BaseLayout/texture/option_btn_skill_on.qvp"
                                                                : "BaseLayout/texture/option_btn_skill_off.qvp");
    }
}

} // namespace velorn

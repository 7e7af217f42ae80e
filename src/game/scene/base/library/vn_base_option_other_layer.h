#pragma once

#include "game/scene/base/library/other_menu_page.h"

namespace velorn {

/// The options. Each change takes effect, and is saved, as it is made.
class VnBaseOptionOtherLayer : public OtherMenuPage {
protected:
    void onEnter() override;

private:
    void setupVolume(std::string_view sliderName, float& volume, std::function<void(float)> apply);
    void skillTouchButtonEvent();
    void showSkillSetting();

    VnUILayer* root_ = nullptr;
};

} // namespace velorn

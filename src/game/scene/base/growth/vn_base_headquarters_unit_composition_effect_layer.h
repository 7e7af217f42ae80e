#pragma once

#include "game/scene/base/growth/spiral_effect_layer.h"

namespace velorn {

/// Presents a composition that the server has carried out: the materials spiral into the base unit, the grade is shown,
/// and the experience gauge fills level by level. The unit list has not been fetched anew, so the base unit still has
/// its old values here.
class VnBaseHeadquartersUnitCompositionEffectLayer : public SpiralEffectLayer {
public:
    /// A tap on the finished screen.
    void backButtonEvent(Widget* sender, gui::Event event) override;

protected:
    void onEnter() override;

private:
    void flyOut();
    void spiralIn();
    void whiteOut();
    void whiteIn();
    void showGrade();
    void runGauge();
    void showLevelUp();
    void skip();
    void finishAfter(float seconds);

    void openPanel();
    void showValues(int level, int hitPoints, int attack);
    void showValuesAfter(const VnDigUnitEntity::UnitSynthLevelUp& levelUp, int level);
    void showExperience(int experience);
    void showFinishedValues();
    void setSkippable(bool skippable);

    VnDigUnitEntity::UnitSynth result_;
    VnArmature* unitSparkle_ = nullptr;
    VnArmature* flash_ = nullptr;
    VnArmature* grade_ = nullptr;
    VnArmature* levelUp_ = nullptr;

    std::size_t levelUpsShown_ = 0;
    int shownLevel_ = 0;
    int gaugeEnd_ = 0;
    bool flashed_ = false;
    bool skipped_ = false;
    bool finished_ = false;
};

} // namespace velorn

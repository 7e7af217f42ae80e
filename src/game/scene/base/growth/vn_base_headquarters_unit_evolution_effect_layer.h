#pragma once

#include "game/scene/base/growth/spiral_effect_layer.h"

namespace velorn {

/// Presents a class-up that the server has carried out: the jewels drop, spiral into the unit, and a flash leads to the
/// new unit's detail.
class VnBaseHeadquartersUnitEvolutionEffectLayer : public SpiralEffectLayer {
public:
    void start() override;
    void backButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}

protected:
    void onEnter() override;

private:
    struct Jewel {
        Widget* widget;
        VnArmature* sparkle;
    };

    void dropJewel(std::size_t index);
    void spiralIn();
    void burst();
    void raisePillar();
    void whiteOut();
    void finish();
    void skip();

    std::vector<Jewel> jewels_;
    VnArmature* burst_ = nullptr;
    VnArmature* pillar_ = nullptr;
    VnArmature* flash_ = nullptr;
    bool flashed_ = false;
};

} // namespace velorn

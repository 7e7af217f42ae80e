#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/scene/title/bonus_card.h"

namespace velorn {

class VnLoginBonusArmature;
class VnUILayer;

/// The commemoration bonus, in the title scene or over the world map: a little battle, which can be skipped, reveals
/// today's reward, and a card of one page follows.
class VnCommemorateBonusSceneLayer : public VnSceneLayer {
protected:
    void onEnter() override;

private:
    void setupSkipLayer();
    void onSkipButtonEvent();
    void onCompleteAnim();
    void resultBonus();
    void setupWithInBonusUI();
    void onRewardNext();
    void goEnd();

    BonusCalendar calendar_;
    VnLoginBonusArmature* battle_ = nullptr;
    Widget* skipButton_ = nullptr;
    VnUILayer* cardRoot_ = nullptr;
};

} // namespace velorn

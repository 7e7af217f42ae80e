#pragma once

#include "game/scene/title/bonus_card.h"
#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// The daily login bonus: its stamp card, and then today's and tomorrow's rewards. The server has granted them with the
/// login already. Besides being a title screen, it is shown over the world map at the end of the tutorial.
class VnTitleDailyBonusSceneLayer : public VnTitleSceneLayer {
protected:
    void onEnter() override;

private:
    void setupWithInBonusUI();
    void onRewardInfoDetail();
    void setupOverBonusUI();
    void nextButtonEvent();
    std::string explanation() const;

    BonusCalendar calendar_;
    engine::Ref<BonusCard> card_;
};

} // namespace velorn

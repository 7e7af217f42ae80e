#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The composition screen: shows what the chosen materials will give the base unit and what that costs.
class VnBaseHeadquartersUnitLevelUpLayer : public VnHubLayer, public VnObserver {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    void showMaterials(engine::Node& root);
    void showBaseUnit(Widget* window) const;
    void startComposition();
    void confirmRareMaterials();
    void cbUnitSynthButton_OK();

    VnDigUnitEntity::Unit base_;
    int experienceGained_ = 0;
    int coinCost_ = 0;
};

} // namespace velorn

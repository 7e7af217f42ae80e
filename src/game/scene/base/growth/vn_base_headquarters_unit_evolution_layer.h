#pragma once

#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The class-up screen: the unit before and after, and the jewels and coins that the change takes.
class VnBaseHeadquartersUnitEvolutionLayer : public VnHubLayer, public VnObserver {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    /// Opens the detail of the unit whose icon this is: the player's own (tag 0), or else the kind that the tag names.
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    using Unit = VnDigUnitEntity::Unit;

    Unit baseUnit() const;
    void showUnit(Widget* panel, const Unit& unit);
    void addSkills(Widget& panel, const Unit& unit);
    void showRecipe(engine::Node& root);
    void startButtonEvent();
};

} // namespace velorn

#pragma once

#include "game/scene/base/unit/menu_strip.h"
#include "game/ui/hub/vn_deck_pages_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

#include <optional>

namespace velorn {

/// The party screen: the six decks with their four members, above the menu that leads to the other unit screens.
/// Before a dig it has no menu.
class VnBaseHeadquartersDeckEditLayer : public VnDeckPagesLayer, public VnTutorialLayerDelegate, public VnObserver {
public:
    void start() override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;
    void closeTutorial() override;

protected:
    void onEnter() override;

    void openUnitList() override;
    void openUnitDetail() override;
    void requestDeckEdit() override;
    int flickedPages(const Widget& member) const override;

private:
    void addMenu();
    void setLeavable(bool leavable);

    VnUILayer* header_ = nullptr;
    std::optional<MenuStrip> menu_;
    bool waiting_ = false;
};

} // namespace velorn

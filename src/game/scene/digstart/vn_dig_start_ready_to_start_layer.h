#pragma once

#include "game/ui/hub/vn_deck_pages_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

namespace velorn {

class VnDigStartSceneView;
class VnTutorialEntity;

/// The last look at the party, partner included, and the start of the dig.
class VnDigStartReadyToStartLayer : public VnDeckPagesLayer, public VnObserver, public VnTutorialLayerDelegate {
public:
    void start() override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;
    void closeTutorial() override;

protected:
    void onEnter() override;

private:
    VnDigStartSceneView& digStartView() const;
    VnTutorialEntity& tutorials() const;
    bool isInCompulsoryTutorial() const;

    void showPlayCondition();
    void startButtonEnabled(bool enabled);

    void pageViewEvent() override;
    void flickedToPage() override;
    bool acceptsTouch(int slot) const override;
    bool acceptsHold() const override { return !isInCompulsoryTutorial(); }
    void openUnitList() override;
    void openUnitDetail() override;
    void requestDeckEdit() override;

    void startButtonEvent();
    /// Tells the player why the dig cannot start, if it cannot.
    bool refusesStart();
    void execEvent();

    void isExistTutorial();
    void pointAtNextStep();

    /// None once a story has taken the screen's place.
    VnUILayer* root_ = nullptr;
    VnDialogCommand* refusalCommand_ = nullptr;
    VnDialogCommand* toTitleCommand_ = nullptr;
    bool starting_ = false;
};

} // namespace velorn

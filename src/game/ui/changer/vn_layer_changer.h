#pragma once

#include "engine/scene/node.h"

namespace velorn {

/// Swaps one screen for another in place: the new layer gets the old one's parent, z order and tag. The changer lives
/// in that parent while the change runs. This base has no timing of its own; see VnLayerChangerFade.
class VnLayerChanger : public engine::Node {
public:
    /// Starts the change. None when the old layer has no parent.
    static VnLayerChanger* create(float duration, engine::Node* oldLayer, engine::Node* newLayer);

    VnLayerChanger(float duration, engine::Node* oldLayer, engine::Node* newLayer);

    void hideOutShowIn();
    /// Removes the old layer and the changer; a new layer that is a VnLayer then hears onExitLayerChanger().
    void finish();

protected:
    /// Puts the changer in the old layer's place.
    bool start();
    float duration() const { return duration_; }
    engine::Node* newLayer() const { return newLayer_; }

    void onEnter() override;
    void onExit() override;

private:
    float duration_;
    engine::Ref<engine::Node> oldLayer_;
    engine::Ref<engine::Node> newLayer_;
};

} // namespace velorn

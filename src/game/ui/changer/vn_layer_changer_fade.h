#pragma once

#include "game/ui/changer/vn_layer_changer.h"

namespace velorn {

/// Changes layers behind a cover that fades in for half the duration and out for the other half.
///
///     VnLayerChangerFade::create(1.0f, getMainLayer(), createWithView<MyLayer>(this));
class VnLayerChangerFade : public VnLayerChanger {
public:
    /// Starts the change. None when the old layer has no parent.
    static VnLayerChangerFade* create(float duration, engine::Node* oldLayer, engine::Node* newLayer,
                                      engine::Color color = engine::kBlack);

    VnLayerChangerFade(float duration, engine::Node* oldLayer, engine::Node* newLayer, engine::Color color);

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Color coverColor_;
};

} // namespace velorn

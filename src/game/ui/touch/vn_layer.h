#pragma once

#include "game/ui/touch/touch_aware.h"

namespace velorn {

/// The base of every screen and overlay.
class VnLayer : public TouchAware<engine::Layer> {
public:
    static VnLayer* create() { return engine::make<VnLayer>(); }

    /// The layer changer that brought this layer in has finished its fade.
    virtual void onExitLayerChanger() {}
};

} // namespace velorn

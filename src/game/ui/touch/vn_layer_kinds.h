#pragma once

// The engine's other kinds of layer, with their touches routed like a VnLayer's. They are made with engine::make() and
// the arguments of the engine's constructors.

#include "engine/gui/table_view.h"
#include "engine/render/color_layer.h"
#include "engine/render/gradient_layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/multiplex_layer.h"
#include "game/ui/touch/touch_aware.h"

namespace velorn {

using VnLayerGradient = TouchAware<engine::GradientLayer>;
using VnLayerMultiplex = TouchAware<engine::MultiplexLayer>;
/// Every engine layer has a colour and an opacity.
using VnLayerRGBA = TouchAware<engine::Layer>;
using VnTableView = TouchRouted<engine::TableView>;

/// A colour over the whole screen that claims the touches it covers.
class VnLayerColor : public TouchAware<engine::ColorLayer> {
public:
    using TouchAware::TouchAware;

    static VnLayerColor* create(engine::Color color) { return engine::make<VnLayerColor>(color); }
};

/// A menu of items whose touches go through a VnTouchControl; below its parent by one, not two, as menus are.
class VnMenu : public TouchRouted<engine::Menu> {
public:
    using TouchRouted::TouchRouted;

    static VnMenu* createWithArray(const std::vector<engine::MenuItem*>& items) { return engine::make<VnMenu>(items); }
};

} // namespace velorn

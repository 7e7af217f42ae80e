#pragma once

#include "engine/gui/root.h"
#include "game/ui/touch/touch_aware.h"

namespace velorn {

/// The GUI root that screens put their layouts in.
class VnUILayer : public TouchRouted<engine::gui::Root> {
public:
    static VnUILayer* create() { return engine::make<VnUILayer>(); }
    /// A new root inside `parent`, which gets touches just before the nearest layer above it.
    static VnUILayer* createIn(engine::Node& parent, int z = 0);

    /// Loads a layout into this root; none when that fails.
    engine::gui::Widget* addLayout(std::string_view file);
};

} // namespace velorn

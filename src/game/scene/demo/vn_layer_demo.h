#pragma once

#include "game/ui/touch/vn_layer.h"

#include <string>

namespace velorn {

class VnSceneView;
enum class NextScene;

/// The story player.
class VnLayerDemo : public VnLayer {
public:
    static VnLayerDemo* create() { return engine::make<VnLayerDemo>(); }

    /// Plays the script of that name on `view`, and then goes on to the next scene.
    void begin(const std::string& /*script*/, NextScene /*next*/, VnSceneView* /*view*/, bool /*showNarrator*/) {}

    void toBackGround() {}
    void toForeGround() {}
};

} // namespace velorn

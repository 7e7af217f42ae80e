#pragma once

#include "game/scene/vn_scene_view.h"

namespace velorn {

/// The title scene's view.
class VnTitleSceneView : public VnSceneView {
public:
    /// The assets are up to date.
    void goDailyBonus() {}
};

} // namespace velorn

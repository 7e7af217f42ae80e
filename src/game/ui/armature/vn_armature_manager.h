#pragma once

#include "game/ui/armature/vn_digman_armature.h"

namespace velorn {

/// Knows where the game's fixed armatures are. Each operation answers none when its file cannot be loaded.
class VnArmatureManager {
public:
    /// Faces right, with its feet at the origin.
    static VnDigmanArmature* createDigMan(int modelId);
    static VnArmature* createRewardObainArmature();
    static VnArmature* createNowLoadingArmature();
    static VnArmature* createShortLoadingArmature();
    static VnArmature* createUpdaterArmature();
};

} // namespace velorn

#pragma once

#include "game/entity/item/reward.h"
#include "game/ui/widgets.h"

#include <span>
#include <string>

namespace velorn {

class VnSceneLayer;

/// The dig's bonus mission as the briefing, the pause menu and the result tell of it.
struct BonusMission {
    /// As it stands now in the dig scene that the layer belongs to.
    static BonusMission of(const VnSceneLayer& layer);

    bool exists() const { return target >= 1; }
    /// "3/8"; empty without a mission.
    std::string counter() const;

    /// Without a mission, the first line says so.
    std::string line1;
    std::string line2;
    int count = 0;
    int target = 0;
    bool achieved = false;
};

/// Words one of the rewards in a label, and draws it in the label's image. Past the last reward both show nothing.
void showRewardLine(Widget* label, std::string_view image, std::span<const Reward> rewards, std::size_t index);

} // namespace velorn

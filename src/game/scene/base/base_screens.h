#pragma once

#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_hub_layer.h"

#include <map>

namespace velorn {

/// Which class of screen each status stands for. Screens open each other by status alone, so none has to know another's
/// class.
class BaseScreens {
public:
    /// A new screen for the view; none for a status that has no screen.
    static VnHubLayer* create(kVnBaseStatus status, VnSceneView* view);

    ///     screens.add<VnBaseHeadquartersUnitListLayer>({UnitList, UnitSale});
    template <class Screen>
    void add(std::initializer_list<kVnBaseStatus> statuses)
    {
        for (const kVnBaseStatus status : statuses)
            makers_[status] = [](VnSceneView* view) -> VnHubLayer* { return createWithView<Screen>(view); };
    }

private:
    BaseScreens();

    std::map<kVnBaseStatus, VnHubLayer* (*)(VnSceneView*)> makers_;
};

// Each folder of screens lists its own.

/// The home screen, the to-do list, the quests and the shop.
void addHomeScreens(BaseScreens& screens);
/// The unit list, the unit detail and the deck edit.
void addUnitScreens(BaseScreens& screens);
/// Composition and class-up.
void addGrowthScreens(BaseScreens& screens);
/// The gacha menu and the draws.
void addGachaScreens(BaseScreens& screens);
/// Friends, mail and the ranking.
void addSocialScreens(BaseScreens& screens);
/// Treasures, the illustrated book and the other menu.
void addLibraryScreens(BaseScreens& screens);

} // namespace velorn

/*
 * Builds the table from status to screen maker on the first request, one folder at a time, and
 * makes screens from it.
 */
#include "game/scene/base/base_screens.h"

namespace velorn {

BaseScreens::BaseScreens()
{
    // Should two folders list one status, the later call wins.
    addHomeScreens(*this);
    addUnitScreens(*this);
    addGrowthScreens(*this);
    addGachaScreens(*this);
    addSocialScreens(*this);
    addLibraryScreens(*this);
}

VnHubLayer* BaseScreens::create(kVnBaseStatus status, VnSceneView* view)
{
    static const BaseScreens screens;
    const auto found = screens.makers_.find(status);
    return found != screens.makers_.end() ? found->second(view) : nullptr;
}

} // namespace velorn

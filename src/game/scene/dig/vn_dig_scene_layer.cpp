/*
 * Loads the blocks and resources directly in onEnter(), starts the tips, and leaves a second
 * before the model is told to set up the dungeon.
 */
#include "game/scene/dig/vn_dig_scene_layer.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/scene/dig/vn_dig_scene_view.h"

namespace velorn {
namespace {

/// Long enough to read a tip.
constexpr float kSecondsBeforeStart = 1;

} // namespace

void VnDigSceneLayer::onEnter()
{
    dig_block::initBlock();
    getView<VnDigSceneView>()->getDigSystem().resource.load();
    getView()->startTipsAndCharacters();
    // Deferred, so that onEnter() returns before the setup begins.
    scheduleOnce("startLoader", kSecondsBeforeStart, [this] { startLoader(); });
}

void VnDigSceneLayer::startLoader()
{
    model<VnDigSceneModel>()->setupDungeon();
}

} // namespace velorn

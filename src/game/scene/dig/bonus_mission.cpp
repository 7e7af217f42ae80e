/*
 * Gathers the state of the bonus mission into one value for a screen to print, and fills single
 * reward lines from a list. A target below 1 stands for no mission, and both of() and counter()
 * branch on it. The layer given to of() must belong to a VnDigSceneView, as the dig state is read
 * through that view.
 */
#include "game/scene/dig/bonus_mission.h"

#include "game/dig/dig_system.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/framework/vn_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {

BonusMission BonusMission::of(const VnSceneLayer& layer)
{
    VnDigSceneView& view = *layer.getView<VnDigSceneView>();
    const dig_system& system = view.getDigSystem();
    BonusMission mission{.target = system.subMissionTarget};
    if (!mission.exists()) {
        const bool endless = system.dungeonKind == DungeonType::Endless;
        mission.line1 = message(endless ? "NOTHING_ONLY_NOW_MISSION" : "NOTHING_BONUS_MISSION");
        return mission;
    }
    mission.count = system.getCountMissionKind(system.subMissionKind, system.subMissionValue);
    // Both lines go in empty, to be worded along with the check.
    mission.achieved = view.checkSubMission(mission.line1, mission.line2, system.subMissionKind, system.subMissionValue,
                                            mission.target);
    return mission;
}

std::string BonusMission::counter() const
{
    return exists() ? formatText("%d/%d", count, target) : std::string();
}

void showRewardLine(Widget* label, std::string_view image, std::span<const Reward> rewards, std::size_t index)
{
    Widget* picture = showWidget(label, image, index < rewards.size());
    // With 2 rewards, index 2 is already past the end: the text is cleared, so a label used before
    // keeps nothing old.
    if (index >= rewards.size()) {
        setText(label, {}, {});
        return;
    }
    const auto& items = VnEntityManager::master<VnItemMasterEntity>();
    setText(label, {}, items.getRewardContentString(rewards[index], VnEntityManager::master<VnDigUnitMasterEntity>()));
    VnWidgetFactory::setRewardImage(picture, rewards[index]);
}

} // namespace velorn

#pragma once

#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {

/// The first of a mission's play conditions, which is all that the screens have room for; empty without one.
inline std::string playConditionText(const VnMissionMasterEntity::MissionMaster& mission)
{
    if (mission.playConditions.empty())
        return {};
    const VnMissionMasterEntity::PlayCondition& first = mission.playConditions.front();
    return VnWidgetFactory::getPlayConditionString(VnEntityManager::master<VnItemMasterEntity>(),
                                                   static_cast<VnWidgetFactory::PlayCondition>(first.type), first.id,
                                                   first.num);
}

} // namespace velorn

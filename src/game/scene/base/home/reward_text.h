#pragma once

#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {

/// What a reward is called, without its count.
inline std::string rewardName(const Reward& reward)
{
    return VnWidgetFactory::getStringRewardText(reward.type, reward.id, VnEntityManager::master<VnItemMasterEntity>(),
                                                VnEntityManager::master<VnDigUnitMasterEntity>());
}

} // namespace velorn

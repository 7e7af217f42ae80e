#pragma once

#include "game/entity/fields.h"
#include "game/entity/item/vn_item_master_entity.h"

namespace velorn {

/// The part of an item's master record that the player's item list stores too: its names and prices, then its
/// effects. The item list writes the stack between the two.
inline constexpr auto kItemNameFields = [] {
    using Item = VnItemMasterEntity::ItemMaster;
    return fields(field("master_id", &Item::masterId), field("name", &Item::name), field("max_stack", &Item::maxStack),
                  field("type", &Item::type), field("price", &Item::price), field("info", &Item::info));
}();
inline constexpr auto kItemEffectFields = [] {
    using Item = VnItemMasterEntity::ItemMaster;
    return fields(field("effect_time", &Item::effectTime), field("effect_type_1", &Item::effectType1),
                  field("effect_target_1", &Item::effectTarget1), field("effect_value_1", &Item::effectValue1),
                  field("effect_type_2", &Item::effectType2), field("effect_target_2", &Item::effectTarget2),
                  field("effect_value_2", &Item::effectValue2));
}();
inline constexpr auto kItemKindFields = fields(kItemNameFields, kItemEffectFields);

} // namespace velorn

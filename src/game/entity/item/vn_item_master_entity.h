#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

class VnDigUnitMasterEntity;

enum class ItemType {
    /// Every type, when items are listed.
    Any = 0,
    Resource = 1,
    Artifact = 2,
    Lithograph = 3,
    Chest = 4,
    Soul = 5,
    Materia = 6,
    Jewel = 7,
    LithographPiece = 8,
    VehiclePart = 9,
    Vehicle = 10,
    EventPoint = 11,
};

/// The table of every item kind. Held by the entity manager.
class VnItemMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::ItemMaster;

    using Reward = velorn::Reward;
    using REWARD_TYPE = velorn::REWARD_TYPE;

    /// A place where the item can be found.
    struct Reccomend {
        int dungeonId = 0;
        int missionIndex = 0;
    };

    struct ItemMaster {
        int masterId = 0;
        ItemType type = ItemType::Any;
        int price = 0;
        int maxStack = 0;
        std::string name;
        std::string info;
        int effectTime = 0;
        int effectType1 = 0;
        int effectTarget1 = 0;
        int effectValue1 = 0;
        int effectType2 = 0;
        int effectTarget2 = 0;
        int effectValue2 = 0;
        int collectionId = 0;
        std::vector<Reccomend> recommend;
    };

    VnItemMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    const ItemMaster* getItemMasterFromId(int masterId) const;
    /// The first of that type.
    const ItemMaster* getItemMasterFromType(ItemType type) const;
    std::vector<ItemMaster> getItemMasterListFromType(ItemType type) const;

    /// A reward as the player reads it; empty for an unknown type, item or unit.
    std::string getRewardContentString(const Reward& reward, const VnDigUnitMasterEntity& unitMaster) const;

    std::vector<ItemMaster> items;
};

} // namespace velorn

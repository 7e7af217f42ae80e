#include "game/entity/vn_entity_manager.h"

#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"

namespace velorn {
namespace {

struct Maker {
    VnEntityId id;
    std::unique_ptr<VnEntity> (*make)();
};

template <class Entity>
constexpr Maker kMaker = {Entity::kId, [] { return std::unique_ptr<VnEntity>(new Entity); }};

constexpr Maker kMakers[] = {
    // The player's account and belongings.
    // The world, and other players.
    // Master tables.
    kMaker<VnItemMasterEntity>,
    kMaker<VnDigUnitMasterEntity>,
};

} // namespace

VnEntityManager& VnEntityManager::getInstance()
{
    static VnEntityManager instance;
    return instance;
}

VnEntityManager::VnEntityManager()
{
    for (const VnEntityId id : kHeldIds) {
        if (auto table = makeEntity(id))
            held_.push_back(std::move(table));
    }
    getExistenceEntity(VnEntityId::DigUnitMaster)->load();
}

VnEntity* VnEntityManager::getExistenceEntity(VnEntityId id)
{
    for (const auto& table : held_) {
        if (table->entityId() == id)
            return table.get();
    }
    return nullptr;
}

void VnEntityManager::reloadExistenceEntity()
{
    for (const auto& table : held_)
        table->load();
}

std::unique_ptr<VnEntity> VnEntityManager::makeEntity(VnEntityId id)
{
    for (const Maker& maker : kMakers) {
        if (maker.id == id)
            return maker.make();
    }
    return nullptr;
}

} // namespace velorn

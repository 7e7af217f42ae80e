#pragma once

#include "game/entity/vn_entity.h"

#include <memory>
#include <vector>

namespace velorn {

/// Makes entities by id, and holds the six master tables that the whole game reads all the time: units, routes, items,
/// maps, dungeon groups and dungeons. Only the unit master is loaded before the first reloadExistenceEntity().
class VnEntityManager {
public:
    static VnEntityManager& getInstance();

    /// One of the six held tables: `VnEntityManager::master<VnItemMasterEntity>()`.
    template <class Master>
    static Master& master()
    {
        static_assert(isHeld(Master::kId), "get this entity from the scene model, or with loadedEntity()");
        return static_cast<Master&>(*getInstance().getExistenceEntity(Master::kId));
    }

    /// A held table; none for every other id.
    VnEntity* getExistenceEntity(VnEntityId id);
    /// Reads the held tables from the repository again. The title scene does this once the player has logged in.
    void reloadExistenceEntity();

    /// A new entity that is not loaded yet. None for the two that the game manager owns, and for an unknown id.
    static std::unique_ptr<VnEntity> makeEntity(VnEntityId id);

private:
    static constexpr VnEntityId kHeldIds[] = {
        VnEntityId::DigUnitMaster, VnEntityId::RouteMaster,        VnEntityId::ItemMaster,
        VnEntityId::MapMaster,     VnEntityId::DungeonGroupMaster, VnEntityId::DungeonMaster,
    };

    static constexpr bool isHeld(VnEntityId id)
    {
        for (const VnEntityId held : kHeldIds) {
            if (held == id)
                return true;
        }
        return false;
    }

    VnEntityManager();

    std::vector<std::unique_ptr<VnEntity>> held_;
};

} // namespace velorn

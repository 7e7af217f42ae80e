#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The table of the world map's pages. Held by the entity manager.
class VnMapMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::MapMaster;

    /// Two values of MapMaster::event; any other marks an event map.
    static constexpr int kNormalMap = 0;
    static constexpr int kDebugMap = 999;

    struct MapMaster {
        bool isEventMap() const { return event != kNormalMap && event != kDebugMap; }

        int id = 0;
        int event = kNormalMap;
        /// The pages before and after this one.
        int backId = 0;
        int nextId = 0;
        std::string name;
    };

    VnMapMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// A fresh record when there is none.
    MapMaster getMapMasterWithId(int id) const;

    std::vector<MapMaster> maps;
};

} // namespace velorn

#pragma once

#include "game/entity/vn_entity.h"
#include "game/net/vn_api.h"

namespace velorn {

/// Owns "sysinfo/hello", with which the maintenance scene asks whether the server is back. Any answer means yes.
class VnSysInfoEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::SysInfo;

    VnSysInfoEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override { return engine::Dictionary(); }
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override
    {
        return emptyBodyIf(api == VnAPI::SysInfoHello);
    }
};

} // namespace velorn

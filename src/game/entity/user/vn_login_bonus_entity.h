#pragma once

#include "game/entity/user/login_bonus.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The two bonus calendars, which are master data, and "bonus/read", which reports that a bonus was seen. What the
/// player received today is in the user entity.
class VnLoginBonusEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::LoginBonus;

    VnLoginBonusEntity() : VnEntity(kId) { setup(); }

    /// Empties both calendars.
    void setup();

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;

    std::vector<LoginBonus> dailyCalendar;
    std::vector<LoginBonus> commemorationCalendar;
};

} // namespace velorn

#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// The settings of the option screen.
class VnAudioEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Audio;

    VnAudioEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// From 0 to 1; kept in whole hundredths.
    float musicVolume = 1;
    float effectVolume = 1;
    /// Whether the dig's pop-up skill buttons take touches.
    bool skillButton = true;
};

} // namespace velorn

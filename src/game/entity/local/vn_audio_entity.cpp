#include "game/entity/local/vn_audio_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

struct PercentForm {
    static constexpr int kFull = 100;
    /// A float holds 0.53 as a hair less, which would be cut to 52.
    static constexpr double kTolerance = 1e-4;

    static void read(float& volume, const engine::Value& value)
    {
        volume = static_cast<float>(VnEntity::toIntFromObject(value)) / kFull;
    }
    static engine::Value write(double volume) { return asText.write(static_cast<int>(volume * kFull + kTolerance)); }
};

constexpr auto kFileFields = fields(field("volbgm", &VnAudioEntity::musicVolume, PercentForm()),
                                    field("volse", &VnAudioEntity::effectVolume, PercentForm()),
                                    field("skillbtn", &VnAudioEntity::skillButton, asDigit));

} // namespace

std::optional<engine::Dictionary> VnAudioEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnAudioEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

} // namespace velorn

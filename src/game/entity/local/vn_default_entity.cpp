#include "game/entity/local/vn_default_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

constexpr auto kFileFields =
    fields(field("server_index", &VnDefaultEntity::serverIndex, onlyIf(engine::Value::Kind::String, asText)));

} // namespace

std::optional<engine::Dictionary> VnDefaultEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnDefaultEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

std::optional<engine::Dictionary> VnDefaultEntity::fetchRequestBody(VnAPI api) const
{
    return emptyBodyIf(api == VnAPI::UserPreset);
}

void VnDefaultEntity::fetchResponseBody(const engine::Dictionary& /*response*/, VnAPI api)
{
    if (api == VnAPI::UserPreset)
        save();
}

} // namespace velorn

/*
 * Supplies what entities share: the way to and from JSON, saving and loading through the
 * repository, and lenient reading of values from the server. The JSON methods call the virtual
 * dictionary methods, so an entity overrides only those. The defaults here encode nothing, ignore
 * what they are given and have no request body.
 */
#include "game/entity/vn_entity.h"

#include "game/net/vn_json.h"
#include "game/storage/vn_repository.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace velorn {

std::optional<engine::Dictionary> VnEntity::encodeToDictionary() const
{
    return std::nullopt;
}

void VnEntity::decodeDictionary(const engine::Dictionary& /*dictionary*/) {}

// An entity that encodes nothing gives an empty text.
std::string VnEntity::encodeToJson() const
{
    auto dictionary = encodeToDictionary();
    return dictionary ? VnJson::convertObject(std::move(*dictionary)) : std::string();
}

void VnEntity::decodeJson(std::string_view text)
{
    const engine::Value root = VnJson::JSONObjectWithString(text);
    // Text whose root is no dictionary leaves the entity as it was.
    if (const auto* dictionary = root.ifDictionary())
        decodeDictionary(*dictionary);
}

bool VnEntity::save() const
{
    return VnRepository::saveEntity(*this);
}

bool VnEntity::load()
{
    return VnRepository::loadEntity(*this);
}

std::optional<engine::Dictionary> VnEntity::fetchRequestBody(VnAPI /*api*/) const
{
    return std::nullopt;
}

void VnEntity::fetchResponseBody(const engine::Dictionary& /*response*/, VnAPI /*api*/) {}

std::optional<engine::Dictionary> VnEntity::emptyBodyIf(bool owned)
{
    return owned ? std::optional(engine::Dictionary()) : std::nullopt;
}

int VnEntity::resultCode(const engine::Value& body, std::string_view key)
{
    return body.ifDictionary() ? toIntFromObject(body[key]) : kNoResult;
}

int VnEntity::toIntFromObject(const engine::Value& value)
{
    // Text is read up to the first character that is no digit: "12abc" gives 12 and "abc" gives 0.
    // Clamping keeps the cast in range, so "3000000000" becomes INT_MAX.
    if (const auto* text = value.ifString())
        return static_cast<int>(std::clamp<long long>(std::strtoll(text->c_str(), nullptr, 10), INT_MIN, INT_MAX));
    return value.ifInt() ? *value.ifInt() : 0;
}

bool VnEntity::toBoolFromObject(const engine::Value& value)
{
    // The comparison is exact, so "False" and "00" count as true.
    if (const auto* text = value.ifString())
        return !text->empty() && *text != "0" && *text != "false";
    return value.boolean();
}

float VnEntity::toFloatFromObject(const engine::Value& value)
{
    return static_cast<float>(toDoubleFromObject(value));
}

double VnEntity::toDoubleFromObject(const engine::Value& value)
{
    if (const auto* text = value.ifString())
        return std::strtod(text->c_str(), nullptr);
    if (const auto* integer = value.ifInt())
        return *integer;
    return value.ifDouble() ? *value.ifDouble() : value.number();
}

} // namespace velorn

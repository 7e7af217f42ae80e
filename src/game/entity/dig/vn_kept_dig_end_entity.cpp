/*
 * Keeps the request body of one dig's end together with the account it belongs to, and saves after
 * each change so that it outlives the session. The kept body is handed out as a copy and stays
 * until an answer to "dungeon/end" arrives.
 */
#include "game/entity/dig/vn_kept_dig_end_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

constexpr const char* kUidKey = "uid";
constexpr const char* kBodyKey = "body";

} // namespace

std::optional<engine::Dictionary> VnKeptDigEndEntity::encodeToDictionary() const
{
    engine::Dictionary dictionary{{kUidKey, asText.write(uid_)}};
    if (body_)
        dictionary.set(kBodyKey, *body_);
    return dictionary;
}

void VnKeptDigEndEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    uid_ = toIntFromObject(dictionary[kUidKey]);
    // A stored body that is not an object reads as nothing kept, whatever the uid says.
    const engine::Dictionary* body = dictionary[kBodyKey].ifDictionary();
    body_ = body ? std::optional(*body) : std::nullopt;
}

std::optional<engine::Dictionary> VnKeptDigEndEntity::fetchRequestBody(VnAPI api) const
{
    return api == VnAPI::DungeonEnd ? body_ : std::nullopt;
}

void VnKeptDigEndEntity::fetchResponseBody(const engine::Dictionary& /*response*/, VnAPI api)
{
    // The content of the answer is not looked at; its arrival is enough to drop the body.
    if (api == VnAPI::DungeonEnd)
        forget();
}

void VnKeptDigEndEntity::keep(int uid, engine::Dictionary body)
{
    uid_ = uid;
    body_ = std::move(body);
    save();
}

void VnKeptDigEndEntity::forget()
{
    uid_ = 0;
    body_.reset();
    save();
}

} // namespace velorn

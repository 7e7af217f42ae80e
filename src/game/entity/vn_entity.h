#pragma once

#include "engine/base/value.h"
#include "game/entity/vn_entity_id.h"

#include <optional>
#include <string>
#include <string_view>

namespace velorn {

enum class VnAPI;

/// One kind of game data. An entity builds the request bodies of the server APIs that it owns, applies their answers,
/// keeps itself in one repository file and answers the screens' lookups.
///
/// Every scene model works on its own copies, so the file is what scenes share: whoever changes an entity saves it.
/// No operation reports an error; what is missing or of the wrong kind reads as 0, false or empty. Each subclass names
/// its kind in `kId`. Main thread only.
class VnEntity {
public:
    /// The result code kept for an answer that carried none, so that it cannot pass for a success.
    static constexpr int kNoResult = 9999;

    virtual ~VnEntity() = default;

    VnEntityId entityId() const { return entityId_; }
    bool equals(const VnEntity& other) const { return entityId_ == other.entityId_; }

    /// What the repository file holds; none for an entity that is never kept.
    virtual std::optional<engine::Dictionary> encodeToDictionary() const;
    virtual void decodeDictionary(const engine::Dictionary& dictionary);
    std::string encodeToJson() const;
    void decodeJson(std::string_view text);

    /// False when nothing was written; the old file is then intact.
    bool save() const;
    /// False when there is no file. A damaged file counts as there, and changes nothing.
    bool load();

    /// None for an API that the entity does not own.
    virtual std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const;
    /// Applies a successful answer, whose payload is under "body".
    virtual void fetchResponseBody(const engine::Dictionary& response, VnAPI api);

    /// An integer, or the number that a text starts with. A float or a boolean is 0.
    static int toIntFromObject(const engine::Value& value);
    /// A boolean, or any text but "", "0" and "false". A number is false.
    static bool toBoolFromObject(const engine::Value& value);
    /// A number of any kind, or the one that a text starts with.
    static float toFloatFromObject(const engine::Value& value);
    static double toDoubleFromObject(const engine::Value& value);

protected:
    explicit VnEntity(VnEntityId id) : entityId_(id) {}
    VnEntity(const VnEntity&) = default;
    VnEntity& operator=(const VnEntity&) = default;

    /// The body of an API that sends no data.
    static std::optional<engine::Dictionary> emptyBodyIf(bool owned);
    /// The code under `key`, or kNoResult when the answer has no body.
    static int resultCode(const engine::Value& body, std::string_view key);

private:
    VnEntityId entityId_;
};

/// A private copy of an entity, as its file has it now.
template <class Entity>
Entity loadedEntity()
{
    Entity entity;
    entity.load();
    return entity;
}

} // namespace velorn

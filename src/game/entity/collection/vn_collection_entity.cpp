/*
 * Keeps five collections and refreshes them from the server one at a time. The caller sets the
 * category, the request sends it, and the answer is stored by that same field, so it must not
 * change while a request is under way. One table of fields serves both the saved data and the
 * answer.
 */
#include "game/entity/collection/vn_collection_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Book = VnCollectionEntity;
using Collection = Book::Collection;
using Entry = Book::CollectionItem;
using Type = Book::COLLECTION_TYPE;

constexpr auto kEntryFields = fields(field("mid", &Entry::mid, asNumber), field("num", &Entry::num, asNumber),
                                     field("collection_id", &Entry::collectionId, asNumber));

constexpr auto kCollectionFields = fields(field("now", &Collection::now), field("max", &Collection::max),
                                          field("collections", &Collection::entries, listOf(kEntryFields)));

constexpr auto kStoredFields = fields(field("my_unit_list", &Book::units, kCollectionFields),
                                      field("my_item_list", &Book::items, kCollectionFields),
                                      field("my_vehicle_list", &Book::vehicles, kCollectionFields),
                                      field("my_monster_list", &Book::monsters, kCollectionFields),
                                      field("my_jewel_list", &Book::jewels, kCollectionFields));

// A pointer to member lets the const getter and the answer share one choice. It is null for None
// and for any number without a category, such as 5.
Collection Book::*collectionOf(Type type)
{
    switch (type) {
    case Type::Unit: return &Book::units;
    case Type::Item: return &Book::items;
    case Type::Vehicle: return &Book::vehicles;
    case Type::Monster: return &Book::monsters;
    case Type::Jewel: return &Book::jewels;
    default: return nullptr;
    }
}

} // namespace

std::optional<engine::Dictionary> VnCollectionEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnCollectionEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

std::optional<engine::Dictionary> VnCollectionEntity::fetchRequestBody(VnAPI api) const
{
    if (api != VnAPI::CollectionList)
        return std::nullopt;
    // The enum's number goes to the server as it is, so Jewel is sent as 8.
    return engine::Dictionary{{"category", static_cast<int>(category)}};
}

void VnCollectionEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    if (api != VnAPI::CollectionList)
        return;
    if (const auto collection = collectionOf(category))
        kCollectionFields.read(this->*collection, response["body"].dictionary());
    // Runs for an unknown category too, although nothing was read then.
    save();
}

Collection VnCollectionEntity::getListFromType(COLLECTION_TYPE type) const
{
    const auto collection = collectionOf(type);
    // The caller gets a copy, so changes to it do not reach the book.
    return collection ? this->*collection : Collection();
}

} // namespace velorn

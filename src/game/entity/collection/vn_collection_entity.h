#pragma once

#include "game/entity/vn_entity.h"

namespace velorn {

/// What the player has found for the illustrated book, by category.
class VnCollectionEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Collection;

    enum class COLLECTION_TYPE { None = 0, Unit = 1, Item = 2, Vehicle = 3, Monster = 4, Jewel = 8 };

    struct CollectionItem {
        int collectionId = 0;
        /// The master id of what was found; 0 for an entry that is still empty.
        int mid = 0;
        int num = 0;
    };

    struct Collection {
        /// How many entries are found, and how many there are.
        int now = 0;
        int max = 0;
        std::vector<CollectionItem> entries;
    };

    VnCollectionEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// An empty collection for an unknown category.
    Collection getListFromType(COLLECTION_TYPE type) const;

    /// The collection to ask for, and the one that the answer replaces. Not saved.
    COLLECTION_TYPE category = COLLECTION_TYPE::None;

    Collection units;
    Collection items;
    Collection vehicles;
    Collection monsters;
    Collection jewels;
};

} // namespace velorn

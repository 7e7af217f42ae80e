#pragma once

#include "game/entity/vn_entity.h"
#include "game/entity/vn_id.h"

namespace velorn {

/// The class-up recipes of the player's units, and the outcome of the last class-up.
class VnClassUpEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::ClassUp;

    /// One material: the player has `num` of the `required`.
    struct Conditions {
        int id = 0;
        int num = 0;
        int required = 0;
        bool satisfy = false;
    };

    struct ClassUp {
        VnID unitId;
        int lv = 0;
        std::vector<Conditions> conditions;
        int coin = 0;
        /// The unit master id after the class-up.
        int nextId = 0;
        /// Whether it may be carried out now.
        bool classup = false;
    };

    struct ClassUpResult {
        VnID beforeId;
        int beforeUnitMasterId = 0;
        VnID afterId;
        int afterUnitMasterId = 0;
        std::vector<VnID> materials;
    };

    VnClassUpEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// A fresh recipe for a unit that has none.
    ClassUp getClassUpWithId(const VnID& id) const;
    const ClassUp* getClassUpWithId2(const VnID& id) const;

    std::vector<ClassUp> recipes;
    /// The unit that "classup/exec" sends.
    VnID unitId;
    ClassUpResult result;
};

} // namespace velorn

#pragma once

#include "engine/base/geometry.h"
#include "game/entity/vn_entity.h"

#include <array>

namespace velorn {

/// The table of every unit kind, and of the experience that each level needs. Held by the entity manager.
class VnDigUnitMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DigUnitMaster;

    enum class RARE { N = 1, HN, R, RPlus, SR, SRPlus, SSR, SSRPlus, SSRPlusPlus, LE };
    /// A unit's job.
    enum class ATTR { Fencer = 1, Magician, MartialArtist, Thief };

    struct UnitMaster {
        int masterId = 0;
        std::string name;
        RARE rare = RARE::N;
        int level = 0;
        int lvMax = 0;
        int baseExp = 0;
        int basePrice = 0;
        int cost = 0;
        ATTR attr = ATTR::Fencer;
        /// Which level table the unit follows, from 1.
        int lvGrowType = 0;
        int vitMin = 0;
        int vitMax = 0;
        double vitGrowValue = 0;
        int atkMin = 0;
        int atkMax = 0;
        double atkGrowValue = 0;
        int sldMin = 0;
        int sldMax = 0;
        double sldGrowValue = 0;
        std::array<int, 2> skillIds{};
        double crit = 0;
        int modelId = 0;
        int collectionId = 0;
        int type = 0;
        std::vector<int> classUpConditions;
        /// What a class-up turns the unit into.
        int nextMasterId = 0;
        engine::Rect iconRect;
        engine::Rect stripRect;
        engine::Rect cutinRect;
    };

    struct UnitLevelMaster {
        int id = 0;
        int lv = 0;
        int growType = 0;
        int exp = 0;
    };

    VnDigUnitMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// A fresh record when there is none.
    UnitMaster getUnitMasterFromId(int masterId) const;
    const UnitMaster* getUnitMasterFromId2(int masterId) const;
    const UnitLevelMaster* getUnitLevelMaster(int growType, int lv) const;
    std::vector<int> getUnitMasterIdList() const;

    /// Both are empty for a value outside the enumeration.
    static std::string getRareString(RARE rare);
    static std::string getAttrString(ATTR attr);

    std::vector<UnitMaster> units;
    /// Ordered by grow type.
    std::vector<UnitLevelMaster> levels;
};

} // namespace velorn

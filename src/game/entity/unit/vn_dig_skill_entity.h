#pragma once

#include "game/entity/vn_entity.h"

#include <array>

namespace velorn {

/// The master table of the skills that units carry.
class VnDigSkillEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::DigSkill;

    struct SkillEffect {
        int type = 0;
        int value = 0;
        int target = 0;
    };

    struct Skill {
        int id = 0;
        /// What a unit's skill ids name.
        int masterId = 0;
        std::string name;
        std::string info;
        std::array<SkillEffect, 2> effects{};
        /// The number of the icon.
        int image = 0;
        int level = 0;
    };

    VnDigSkillEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;

    /// A fresh skill when there is none.
    Skill getSkillMasterFromId(int masterId) const;

    std::vector<Skill> skills;
};

} // namespace velorn

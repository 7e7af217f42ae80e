/*
 * Converts the table of skills, each with its list of effects, between the stored dictionary and a
 * vector. One set of field descriptions serves both directions. getSkillMasterFromId searches the
 * loaded rows.
 */
#include "game/entity/unit/vn_dig_skill_entity.h"

#include "game/entity/fields.h"

namespace velorn {
namespace {

using Skill = VnDigSkillEntity::Skill;
using Effect = VnDigSkillEntity::SkillEffect;

constexpr auto kEffectFields = fields(field("effect_type", &Effect::type), field("effect_value", &Effect::value),
                                      field("effect_target", &Effect::target));

// A skill has both an "id" and a "master_id"; the lookup below goes by the second.
constexpr auto kSkillFields =
    fields(field("id", &Skill::id), field("master_id", &Skill::masterId), field("name", &Skill::name),
           field("info", &Skill::info), field("image", &Skill::image), field("level", &Skill::level),
           field("effect", &Skill::effects, listOf(kEffectFields)));

constexpr auto kFileFields = fields(field("skill_master_list", &VnDigSkillEntity::skills, listOf(kSkillFields)));

} // namespace

std::optional<engine::Dictionary> VnDigSkillEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnDigSkillEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

// Returns a copy, which stays valid if the table is loaded again. An unknown id gives a fresh
// skill, so the caller has no null to test for.
Skill VnDigSkillEntity::getSkillMasterFromId(int masterId) const
{
    return copyOrFresh(findBy(skills, &Skill::masterId, masterId));
}

} // namespace velorn

/*
 * Loads the skill records of the party from the skill master and answers questions about the
 * passive ones. initSkillParam sorts the ids of each slot into passive records and one active
 * state. The passive queries then walk those records afresh on each call, so a reload takes effect
 * at once with no cached sums to refresh.
 */
#include "game/dig/dig_skill.h"

#include "game/dig/dig_block.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>

namespace velorn {
namespace {

using namespace block_type;

// The order matters: checkGimmickSkill stops at the first gimmick whose draw succeeds.
constexpr std::array kKillGimmickOrder{kBomb, kDynamite, kGrenade, kDrill, kGas, kArrow};
constexpr int kDefaultBurnRate = 10;

tagDigSkill recordOf(const VnDigSkillEntity::Skill& master)
{
    tagDigSkill record{.name = master.name, .text = master.info, .image = master.image, .level = master.level};
    // Writes straight into the record's fixed array, so the master may hold no more than two
    // effects per skill.
    std::ranges::transform(master.effects, record.effects.begin(), [](const VnDigSkillEntity::SkillEffect& effect) {
        return tagDigSkill::Effect{.type = effect.type, .target = effect.target, .value = effect.value};
    });
    return record;
}

// Visits by slot, then skill, then effect. searchSkillValue relies on this for the order of its
// result.
template <class Visitor>
void forEachEffect(const dig_skill& skills, SkillEffect type, Visitor visit)
{
    for (const auto& unitSkills : skills.passiveSkills) {
        for (const tagDigSkill& skill : unitSkills) {
            for (const tagDigSkill::Effect& effect : skill.effects) {
                if (effect.type == static_cast<int>(type))
                    visit(effect);
            }
        }
    }
}

} // namespace

std::string tagDigSkill::iconFile() const
{
    return formatText("skill_icon/skill_icon_%04d.qvp", image);
}

int dig_skill::BlastPattern::powerAt(int dx, int dy) const
{
    // Counts cells along the axes, which gives the diamond. With radius 3 and peak 4 the centre
    // has 4, distance 1 has 3, distance 2 has 2, and distance 3 has 0.
    const int distance = std::abs(dx) + std::abs(dy);
    return distance < radius ? peak - distance : 0;
}

dig_skill::dig_skill(dig_system& system) : system_(system) {}

// Defined here because the unique_ptr needs the complete VnDigSkillEntity, which the header only
// declares.
dig_skill::~dig_skill() = default;

void dig_skill::setSkillParam(int id, tagDigSkill& record)
{
    // The master is fetched on the first lookup and kept for later ones.
    if (!master_)
        master_ = std::make_unique<VnDigSkillEntity>(loadedEntity<VnDigSkillEntity>());
    record = recordOf(master_->getSkillMasterFromId(id));
}

void dig_skill::initSkillParam()
{
    for (int slot = 0; slot < kPartySize; ++slot) {
        // Cleared first, since an id of 0 or less writes nothing below and would leave the old
        // record in force.
        passiveSkills[slot] = {};
        // The state itself stays, as the server is told of the skills that a lost member has used.
        ActiveState& active = activeStates[slot];
        active.record = {};
        for (int index = 0; index < kSkillsPerUnit; ++index) {
            const int id = skillIds[slot][index];
            // A slot has room for one active skill; if both ids are active, the second replaces
            // the first.
            if (id >= kFirstActiveId) {
                active.skillId = id;
                setSkillParam(id, active.record);
                // Without the party's cool-down bonus, which execActiveSkill adds at each use.
                // 30000 ms make 1800 steps.
                active.coolDownTotal = stepsOf(active.record.coolDownMilliseconds());
            } else if (id > 0) {
                setSkillParam(id, passiveSkills[slot][index]);
            }
        }
    }
}

int dig_skill::getSkillValue(SkillEffect type, int target) const
{
    int sum = 0;
    forEachEffect(*this, type, [&](const tagDigSkill::Effect& effect) {
        if (effect.target == target)
            sum += effect.value;
    });
    return sum;
}

std::vector<int> dig_skill::searchSkillValue(SkillEffect type) const
{
    std::vector<int> targets;
    forEachEffect(*this, type, [&](const tagDigSkill::Effect& effect) { targets.push_back(effect.target); });
    return targets;
}

int dig_skill::getRateSkillValue(int blockKind) const
{
    // Bonuses for the kind itself and for its whole type add up: 5 and 10 give 15.
    return getSkillValue(SkillEffect::BlockKindRate, blockKind) +
           getSkillValue(SkillEffect::BlockTypeRate, dig_block::getType(blockKind));
}

int dig_skill::getBurnRate() const
{
    int rate = 0;
    // The highest target counts, not the sum.
    forEachEffect(*this, SkillEffect::Burn,
                  [&](const tagDigSkill::Effect& effect) { rate = std::max(rate, effect.target); });
    return rate > 0 ? rate : kDefaultBurnRate;
}

std::optional<int> dig_skill::checkGimmickSkill() const
{
    for (const int gimmick : kKillGimmickOrder) {
        const int chance = getSkillValue(SkillEffect::GimmickOnKill, gimmick);
        // The draw runs from 0 to 99, so a chance of 30 holds for exactly 30 values. Later
        // gimmicks get their turn only after earlier ones fail: with 50 for kBomb and 50 for
        // kDynamite, the second comes up a quarter of the time.
        if (chance > 0 && VnRandTool::randFromRange(0, 100) < chance)
            return gimmick;
    }
    return std::nullopt;
}

dig_skill::BlastPattern dig_skill::setRangeArray(int gimmick, int value) const
{
    if (value == -1)
        value = getGimmickSkillValue(gimmick);
    // Only this pattern grows with the value: 1 gives radius 3 and peak 4. The grenade always
    // covers its centre with 3 and the four neighbours with 2, and other gimmicks just the centre
    // with 1.
    if (gimmick == kBomb)
        return {.radius = value + 2, .peak = value + 3};
    return gimmick == kGrenade ? BlastPattern{.radius = 2, .peak = 3} : BlastPattern{.radius = 1, .peak = 1};
}

} // namespace velorn

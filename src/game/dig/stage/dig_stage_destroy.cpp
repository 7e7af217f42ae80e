/*
 * Carries out what follows when a block or an enemy goes. destroyBlock() sends each block type to
 * its own helper, which drops objects, hands out an item, fires a gimmick or marks the cells
 * around. killEnemy() pays out energy, sets off the gimmicks that skills attach to a kill, partly
 * through destroyBlock() again, and then opens the enemy's other cells. replaceBlock() and
 * deleteBlock() change a cell directly, and keep the enemies and effects in step with the grid.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/gimmick/dig_gimmick_manager.h"
#include "game/dig/object/dig_stage_obj_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/stage/standing_effect.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

/// What each gimmick block reaches without a skill, from the bomb to the arrow.
constexpr int kGimmickReaches[] = {0, 2, 9, 3, 3, 3};
/// The drop of each ore parameter.
constexpr int kOreDrops[] = {1, 2, 4, 3, 5};

constexpr int kChestItem = 20001;
/// Plus the soul's level.
constexpr int kSoulItemBase = 40000;
/// Plus the jewel's number, from 1: four colours in three sizes, and then the two great ones.
constexpr int kJewelItemBase = 70000;
constexpr int kJewelSizes = 3;
constexpr int kFirstGreatJewel = 13;
constexpr int kLastJewel = 14;

constexpr int kEchoDelay = 2;
constexpr float kLampSteps = 600;
constexpr int kCoolingReach = 2;
constexpr int kKillGimmickHit = 3000;
/// The gauge of the fever moves by this with each trigger.
constexpr int kFeverPercentPerTrigger = 20;

// The tip of the energy gauge on the screen.
constexpr float kGaugeLeft = 59;
// A rate of 0 puts the tip at 59, 0.5 at 290 and 1 at 521.
constexpr float kGaugeLength = 462;
constexpr float kGaugeY = 1230;

/// What a special block leaves on the nine cells around it.
struct Cloud {
    int param;
    int mark;
    // Without a value the cells are marked but nothing is drawn.
    std::optional<int> effect;
};

constexpr Cloud kClouds[] = {
    {block_param::kPoison, gimmick_mark::kPoison, effect_row::kPoisonMist},
    {block_param::kWeaken, gimmick_mark::kWeaken, effect_row::kWeakenMist},
    {block_param::kDrain, gimmick_mark::kDrain, effect_row::kDrainMist},
    {block_param::kSeal, gimmick_mark::kSeal, effect_row::kSealMist},
};

Cloud cloudOf(int param)
{
    const Cloud* cloud = std::ranges::find(kClouds, param, &Cloud::param);
    // A special block that is not in the table still marks its surroundings, with the harmless
    // mark.
    return cloud == std::end(kClouds) ? Cloud{param, gimmick_mark::kHarmless, std::nullopt} : *cloud;
}

} // namespace

// Answers true for the gimmick types, which are fired here, and false for the rest.
bool dig_stage::destroyBlock(int x, int y, int type, int param, int color, int level, bool critical)
{
    const Cell cell{x, y};
    if (type >= block_type::kBomb && type <= block_type::kArrow) {
        // Relies on the types from bomb to arrow being consecutive and in the table's order. The
        // third has a reach of 9 plus what the skill adds.
        const int reach = system_->skill->getGimmickSkillValue(type) + kGimmickReaches[type - block_type::kBomb];
        fireGimmick(cell, type, color, reach);
        return true;
    }

    switch (type) {
    case block_type::kResource: releaseResource(cell, param, critical); break;
    case block_type::kJewel: releaseJewel(cell, param); break;
    case block_type::kSoul:
        // The level picks the glow, the item and the kind that is shown: level 2 gives item 40002.
        // The glow goes even when collectBlock() hands out nothing.
        deleteEffect(cell, effect_row::kItemGlow + level);
        collectBlock(cell, kSoulItemBase + level, effect_row::kPickUp, block_kind::kChest + level);
        break;
    case block_type::kChest: collectBlock(cell, kChestItem, effect_row::kChestPickUp, block_kind::kChest); break;
    // The parameter counts from 1, so 1 gives the first echo. A value outside the echo range digs
    // nothing.
    case block_type::kEcho:
        if (const auto echo = static_cast<DIG_TYPE>(static_cast<int>(DIG_TYPE::EchoFirst) + param - 1);
            echo >= DIG_TYPE::EchoFirst && echo <= DIG_TYPE::EchoLast)
            digBlockList(echo, 1, x, y, kEchoDelay);
        break;
    case block_type::kSpecial: releaseSpecial(cell, param); break;
    default: break;
    }
    return false;
}

void dig_stage::dropOre(Cell cell, int param)
{
    // The table turns the ore's place into an object number: the third ore drops object 4. Other
    // parameters drop nothing, but the sound still plays.
    if (param >= block_param::kFirstOre && param <= block_param::kLastOre)
        objects_->set(kOreDrops[param - block_param::kFirstOre], 0, cell.point().x, cell.point().y);
    playSound(VnSeId::Resource);
}

void dig_stage::releaseResource(Cell cell, int param, bool critical)
{
    const int reward = critical ? system_->getCriticalRewards() : 0;
    if (reward > 0) {
        spawn(cell, effect_row::kCritical);
        // The reward is an item id, and the jewel's number is what lies above the base: 70005
        // gives jewel 5. A critical hit without a reward falls back to the ordinary ore.
        releaseJewel(cell, reward - kJewelItemBase);
        playSound(VnSeId::Resource);
    } else {
        dropOre(cell, param);
    }
    if (critical) {
        playSound(VnSeId::CriticalResource);
        // Counts critical hits, whether or not they brought a reward.
        ++system_->criticalCount;
    }
}

void dig_stage::releaseJewel(Cell cell, int number)
{
    if (number < 1 || number > kLastJewel)
        return;
    objects_->set(stage_object::kFirstJewel + number - 1, 0, cell.point().x, cell.point().y);
    // Of the first twelve, each third number gets the rare effect, so 6 has it while 4 and 5
    // appear without one. 13 and 14 have their own.
    if (number >= kFirstGreatJewel)
        spawn(cell, effect_row::kRarestDrop);
    else if (number % kJewelSizes == 0)
        spawn(cell, effect_row::kRareDrop);
}

void dig_stage::collectBlock(Cell cell, int itemId, int effect, int shownKind)
{
    // Once the goal is reached, blocks no longer give items.
    if (system_->goalReached)
        return;
    system_->item->getItem(itemId, 1, system_->missionIndex);
    spawn(cell, effect);
    // The item is already booked by now, so without a layer just the display is missing.
    if (system_->mainLayer)
        system_->mainLayer->initGetItem(shownKind, cell.x, cell.y);
}

void dig_stage::releaseSpecial(Cell cell, int param)
{
    switch (param) {
    case block_param::kLava:
        deleteEffect(cell, effect_row::kCoolerGlow);
        markAround(cell, kCoolingReach, kCoolingReach, gimmick_mark::kCooled, effect_row::kFrost);
        playSound(VnSeId::Heal);
        break;
    // Listed so that ice does not fall through to the cloud of the default case.
    case block_param::kIce: break;
    case block_param::kLamp:
        // Set and not added: a second lamp refills the time but does not lengthen it.
        system_->lightTimer = kLampSteps;
        deleteEffect(cell, effect_row::kLampGlow);
        break;
    case block_param::kFan:
        // The fan's direction is not known here, so the effect row of each direction is cleared.
        for (int direction = 0; direction < kDirectionCount; ++direction)
            deleteEffect(cell, effect_row::kFan + direction);
        break;
    case block_param::kEnergy: deleteEffect(cell, effect_row::kEnergyBlockGlow); break;
    case block_param::kFever: {
        // The gauge is drawn moving from its old value to the new one: a status of 3 runs from 40
        // to 60 percent.
        const int percent = system_->setDeckStatus(dig_system::DECK_STATUS::Fever, 1) * kFeverPercentPerTrigger;
        spawn(system_->leaderPos - engine::Point{0, 1}, effect_row::kGauge, percent - kFeverPercentPerTrigger, percent);
        playSound(VnSeId::Counter);
        break;
    }
    case block_param::kPlug: system_->gimmicks->setParam(line_state::kWater, 1); break;
    default:
        // A walk of 2 takes in the corners, and so all nine cells. With 1 it would be a cross of
        // five.
        markAround(cell, 1, 2, cloudOf(param).mark, cloudOf(param).effect);
        playSound(VnSeId::GimmickClear);
        break;
    }
}

// `reach` bounds the square and `walk` the steps across and down together. Cooling, with 2 and 2,
// covers a diamond of 13 cells, the centre included.
void dig_stage::markAround(Cell centre, int reach, int walk, int mark, std::optional<int> effect)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Cell cell = centre + Cell{dx, dy};
            if (std::abs(dx) + std::abs(dy) > walk || !isInside(cell.x, cell.y))
                continue;
            addGimmickState(cell.x, cell.y, mark);
            if (effect)
                spawn(cell, *effect);
        }
    }
}

// Enemies

void dig_stage::killEnemy(DIG_TYPE dig, int damage, int x, int y)
{
    const dig_skill& skill = *system_->skill;
    // A hit of exactly `kFellingHit` is still a plain kill.
    const int worth = enemies_->kill(x, y, damage > kFellingHit ? KillKind::Cut : KillKind::Plain);
    // The enemy's own worth is paid for digging by hand; other digs pay what the skill gives.
    const int energy = dig == DIG_TYPE::Hand ? worth : skill.getSkillValue(SkillEffect::KillEnergy, 0);
    if (energy > 0) {
        const engine::Point from = Cell{x, y}.point();
        const float gaugeTip = std::trunc(skill.getActiveSkillEnergyRate() * kGaugeLength + kGaugeLeft);
        effects_->set(from.x, from.y, gaugeTip, kGaugeY, effect_row::kEnergyOrb, energy);
    }

    // The gimmick goes off as if a block of that type had been dug at the enemy's cell.
    if (const std::optional<int> gimmick = skill.checkGimmickSkill())
        destroyBlock(x, y, *gimmick, *gimmick, kDefaultHitValue, 0, false);
    for (const dig_timerEffect::Slot& slot : system_->timerEffect->slots()) {
        if (slot.runs(SkillKind::KillGimmick) && slot.value >= 0)
            execGimmickSkill(x, y, slot.value, slot.p3, kKillGimmickHit);
    }
    openEnemyParts({x, y});
}

std::vector<Cell> dig_stage::cellsOfEnemy(Cell main) const
{
    // Looks through a window of at most 4 rows by 12 columns around the main cell. An enemy shape
    // that reaches further would need a larger window, or its outer parts would be missed.
    std::vector<Cell> cells;
    for (int y = main.y - 2; y <= main.y + 1; ++y) {
        for (int x = std::max(0, main.x - 6); x <= std::min(kGridColumns - 1, main.x + 5); ++x) {
            if (isInside(x, y) && mainCellOf(x, y) == main)
                cells.push_back({x, y});
        }
    }
    return cells;
}

void dig_stage::openEnemyParts(Cell main)
{
    // The list is complete before the first cell changes, so altering one part cannot disturb the
    // search for the others. The main cell is left to the caller.
    for (const Cell part : cellsOfEnemy(main)) {
        if (part == main)
            continue;
        setBlock(part.x, part.y, dig_block::get(block_kind::kWreck, 0));
        openBlock(part.x, part.y);
    }
}

// Changing and deleting

void dig_stage::replaceBlock(DIG_TYPE dig, int x, int y, int kind)
{
    if (!isInside(x, y) || kindAt(x, y) == block_kind::kEmpty || !dig_block::isKind(kind))
        return;
    enemies_->kill(x, y);
    // The other cells of a large enemy would be left as parts of nothing, which nothing could dig or walk through.
    openEnemyParts({x, y});

    // Comes after the old enemy's kill: in the other order, the kill would hit the enemy that has
    // just been set.
    setBlock(x, y, dig_block::get(kind));
    if (const int type = dig_block::getType(kind); type == block_type::kEnemy || type == block_type::kLooseEnemy)
        enemies_->set(kind, x, y, dig_block::getLevel(kind));
    if (const std::optional<int> effect = standingEffectOf(kind))
        spawn({x, y}, *effect);
    spawn({x, y}, dig == DIG_TYPE::EnemyChange ? effect_row::kBlockChange : effect_row::kSkillChange);
    if (dig == DIG_TYPE::Change)
        spawn({x, y}, effect_row::kPickUp);
}

void dig_stage::deleteBlock(int x, int y)
{
    // Any cell of an enemy leads to its main cell, and that is the one emptied.
    const Cell main = mainCellOf(x, y);
    enemies_->remove(main.x, main.y);
    deleteEffect(main, effect_row::kAny);
    setBlock(main.x, main.y, 0);
}

} // namespace velorn

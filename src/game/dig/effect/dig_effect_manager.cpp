/*
 * Spawns, steps and draws the effects of the field, which live in a vector of slots. set turns a
 * row of the table into an object of the fitting class and puts it into the first free slot;
 * update steps the slots in order, passes hits to the system and empties the slots of effects that
 * ended. A slot is emptied, not erased, so the other slot numbers keep their meaning. initialize
 * must come first, since spawning and stepping rely on system_ and the table.
 */
#include "game/dig/effect/dig_effect_manager.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_cache.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_collide.h"
#include "game/dig/effect/dig_effect_drill.h"
#include "game/dig/effect/dig_effect_dynamite.h"
#include "game/dig/effect/dig_effect_element.h"
#include "game/dig/effect/dig_effect_gauge.h"
#include "game/dig/effect/dig_effect_laser.h"
#include "game/dig/effect/dig_normal_effect.h"
#include "game/dig/effect/dig_number_effect.h"
#include "game/dig/effect/dig_number_effect2.h"
#include "game/dig/effect/dig_piece.h"
#include "game/dig/effect/dig_spark.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

// Textures below the first number and from the last are needed at once; those up to the second soon after.
constexpr int kFirstGeneralTexture = 4;
constexpr int kFirstRareTexture = 60;
// Numbers from 60 to 239 are in neither early batch; pictureOf loads them when a row first needs
// them.
constexpr int kFirstMoteTexture = 240;

constexpr std::string_view kBlockMaskFile = "dig/block000m.qvp";
/// The mask is as large as one graphic of the block sheet, and lies over each of them.
constexpr std::string_view kBlockMaskFragment = R"(
    uniform sampler2D u_mask;
    void main()
    {
        vec4 mask = texture2D(u_mask, fract(v_texCoord * vec2(8.0, 16.0)));
        gl_FragColor = texture2D(u_texture, v_texCoord) * mask * v_color;
    })";

// Picks the class by row; rows without a case share dig_normal_effect, which takes its behaviour
// from the table.
engine::Ref<dig_effect> makeEffect(int row)
{
    switch (row) {
    case effect_row::kDebris: return engine::makeRef<dig_piece>();
    case effect_row::kSparks: return engine::makeRef<dig_spark>();
    case effect_row::kEnergyOrb: return engine::makeRef<dig_effect_element>();
    case effect_row::kHit: return engine::makeRef<dig_collide>();
    case effect_row::kGauge: return engine::makeRef<dig_effect_gauge>();
    case effect_row::kDamageNumber: return engine::makeRef<dig_number_effect2>();
    case effect_row::kCountNumber: return engine::makeRef<dig_number_effect>();
    case effect_row::kDynamite: return engine::makeRef<dig_effect_dynamite>();
    case effect_row::kDrill: return engine::makeRef<dig_effect_drill>();
    case effect_row::kLaserVertical:
    case effect_row::kLaserHorizontal: return engine::makeRef<dig_effect_laser>();
    default: return engine::makeRef<dig_normal_effect>();
    }
}

/// Textures are premultiplied as they are loaded, so no mode multiplies by the alpha again.
engine::Blend blendOf(EffectBlend mode)
{
    constexpr engine::Blend kAdd{engine::BlendFactor::One, engine::BlendFactor::One};
    return mode == EffectBlend::Additive ? kAdd : engine::kBlendPremultiplied;
}

bool isRow(int row)
{
    return row >= 0 && row < effect_row::kCount;
}

// An empty slot matches nothing, and a negative row matches every effect.
bool isOfRow(const engine::Ref<dig_effect>& effect, int row)
{
    return effect && (row < 0 || effect->row() == row);
}

bool isAt(const engine::Ref<dig_effect>& effect, engine::Point origin, int row)
{
    return isOfRow(effect, row) && effect->origin() == origin;
}

} // namespace

dig_effectManager::dig_effectManager() = default;
dig_effectManager::~dig_effectManager() = default;

// The table is read before the pictures are laid out, since their number follows from it. The
// system is kept as a bare pointer and must outlive its use here.
void dig_effectManager::initialize(dig_system& system)
{
    system_ = &system;
    initEffectParam();
    pictures_.assign(table_.textures.size(), std::nullopt);
    effects_.clear();
}

// A file that can't be read leaves a default table without a report; one that is read but not
// understood is reported.
void dig_effectManager::initEffectParam()
{
    table_ = {};
    const std::optional<std::string> file = engine::Files::instance().read(common::effect_file::kPath);
    if (!file)
        return;
    if (std::optional<EffectTable> table = EffectTable::read(*file))
        table_ = std::move(*table);
    else
        engine::reportMiss("unreadable", common::effect_file::kPath);
}

// The entry is filled before the load, so a texture with no file name, or one that fails to load,
// counts as prepared and isn't tried again.
void dig_effectManager::prepare(int texture)
{
    if (texture < 0 || texture >= std::ssize(pictures_) || pictures_[texture])
        return;
    const auto& [mode, file] = table_.textures[texture];
    engine::Material& picture = pictures_[texture].emplace();
    picture.blend = blendOf(mode);
    if (!file.empty())
        picture.texture = engine::TextureCache::instance().load(file);
}

void dig_effectManager::prepareGeneral(int texture)
{
    if (texture >= kFirstGeneralTexture && texture < kFirstRareTexture)
        prepare(texture);
}

void dig_effectManager::prepareRequired()
{
    for (int texture = 0; texture < std::ssize(pictures_); ++texture) {
        if (texture < kFirstGeneralTexture || texture >= kFirstMoteTexture)
            prepare(texture);
    }
    initBlockMask();
}

// The shader is set only if the mask has loaded. The 1 is the number of the texture unit that
// u_mask samples.
void dig_effectManager::initBlockMask()
{
    blockMask_.secondTexture = engine::TextureCache::instance().load(kBlockMaskFile);
    blockMask_.shader = blockMask_.secondTexture ? engine::ShaderProgram::cached(kBlockMaskFragment) : nullptr;
    if (blockMask_.shader)
        blockMask_.shader->setUniform("u_mask", 1);
}

// Loads on demand, so a spawn may have to wait for a texture that was not prepared. A number
// outside the table gives an empty material.
engine::Material dig_effectManager::pictureOf(const tagEffectparam& row)
{
    prepare(row.texture);
    if (row.texture < 0 || row.texture >= std::ssize(pictures_))
        return {};
    return pictures_[row.texture].value_or(engine::Material{});
}

int dig_effectManager::set(float x, float y, float targetX, float targetY, int row, int attack)
{
    // The first empty slot, or the end of the vector: with 0 and 2 taken it is 1, with 0 to 2
    // taken it is 3 and the vector grows by one.
    const auto slot = static_cast<int>(std::ranges::find_if(effects_, std::logical_not{}) - effects_.begin());
    if (!isRow(row) || slot >= kMaxEffects)
        return kNoSlot;

    const tagEffectparam& param = table_.rows[row];
    engine::Ref<dig_effect> effect = makeEffect(row);
    effect->initialize(*system_, row == effect_row::kDebris ? blockMask_ : pictureOf(param));
    // The order matters: set reads the row given by setParam, and setTarget may then replace what
    // set chose, as dig_normal_effect does with its lifetime and scale.
    effect->setParam(row, param);
    effect->set({x, y});
    effect->setTarget({targetX, targetY});
    effect->setAtk(attack);
    if (slot == std::ssize(effects_))
        effects_.emplace_back();
    effects_[slot] = std::move(effect);

    if (param.sound >= 0)
        playSound(static_cast<VnSeId>(param.sound));
    return slot;
}

int dig_effectManager::set(float x, float y, float targetX, float targetY, int row)
{
    // The row is checked here too, because its default attack is looked up before the full form
    // runs.
    return isRow(row) ? set(x, y, targetX, targetY, row, table_.rows[row].defaultAttack) : kNoSlot;
}

int dig_effectManager::set(float x, float y, int row, int attack)
{
    return set(x, y, dig_effect::kNoTarget.x, dig_effect::kNoTarget.y, row, attack);
}

int dig_effectManager::set(float x, float y, int row)
{
    return set(x, y, dig_effect::kNoTarget.x, dig_effect::kNoTarget.y, row);
}

int dig_effectManager::setOnLeader(int row, int steps)
{
    const auto [x, y] = system_->leaderPos;
    // A row that follows takes the party slot and the steps as its target; any other is simply set
    // at the leader's present cell.
    if (!isRow(row) || table_.rows[row].motion != EffectMotion::Follow)
        return set(x, y, row);
    return set(x, y, static_cast<float>(system_->party->leaderSlot()), static_cast<float>(steps), row);
}

bool dig_effectManager::isExist(float x, float y, int row) const
{
    return std::ranges::any_of(effects_, [&](const auto& effect) { return isAt(effect, {x, y}, row); });
}

void dig_effectManager::deleteEffect(float x, float y, int row)
{
    for (engine::Ref<dig_effect>& effect : effects_) {
        if (isAt(effect, {x, y}, row))
            effect = nullptr;
    }
}

void dig_effectManager::reset(int slot)
{
    if (slot >= 0 && slot < std::ssize(effects_))
        effects_[slot] = nullptr;
}

int dig_effectManager::count(int row) const
{
    return static_cast<int>(std::ranges::count_if(effects_, [row](const auto& e) { return isOfRow(e, row); }));
}

// Pebbles and falling stones stop for both a pause and a time stop, the rows from kFirstEnemy to
// kLastScrolled for a pause alone.
bool dig_effectManager::waits(int row, bool timeStopped) const
{
    if (row == effect_row::kPebble || row == effect_row::kFallingStone)
        return paused_ || timeStopped;
    return paused_ && row >= effect_row::kFirstEnemy && row <= effect_row::kLastScrolled;
}

void dig_effectManager::update()
{
    const bool timeStopped = system_->skill->bSkillActive(SkillKind::TimeStop);
    // An effect may spawn and delete others, itself included: hence the index, and the reference held meanwhile.
    for (std::size_t slot = 0; slot < effects_.size(); ++slot) {
        // A slot filled during the loop is stepped in this pass if it lies further on, otherwise
        // in the next.
        const engine::Ref<dig_effect> effect = effects_[slot];
        if (!effect || waits(effect->row(), timeStopped))
            continue;
        const bool alive = effect->update();
        // Asked after the step, so the hit falls where the effect now is, and one that has just
        // ended registers none.
        if (alive && effect->isHitting())
            system_->setHitPos(effect->row(), effect->position(), effect->attack());
        // The slot may hold another effect by now, if this one was deleted during its own step and
        // the slot was reused; that one must stay.
        if (!alive && effects_[slot].get() == effect.get())
            effects_[slot] = nullptr;
    }
}

void dig_effectManager::renderBlock(float depth) const
{
    // Goes by the cell of spawning, and leaves the effect out while the stage doesn't count that
    // cell as opened.
    renderWhere(depth, [](const dig_effect& effect, const dig_system& system) {
        const auto [x, y] = Cell::of(effect.origin());
        return effect.param().motion == EffectMotion::OnBlock && system.stage->isOpened(x, y);
    });
}

void dig_effectManager::render(float depth) const
{
    renderWhere(depth, [](const dig_effect& effect, const dig_system&) {
        return effect.param().motion != EffectMotion::OnBlock && !effect.param().front;
    });
}

void dig_effectManager::renderFront(float depth) const
{
    renderWhere(depth, [](const dig_effect& effect, const dig_system&) { return effect.param().front; });
}

// Slot order is drawing order within a layer. Effects spawned at the goal row or below are left
// out of every layer.
void dig_effectManager::renderWhere(float depth, bool (*inLayer)(const dig_effect&, const dig_system&)) const
{
    if (!engine::Graphics::instance().isRasterising())
        return;
    const auto goalRow = static_cast<float>(system_->stage->goalRow());
    for (const engine::Ref<dig_effect>& effect : effects_) {
        if (effect && effect->origin().y < goalRow && inLayer(*effect, *system_))
            effect->render(depth);
    }
}

} // namespace velorn

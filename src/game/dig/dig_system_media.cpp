/*
 * Supplies the dig's pictures, shader programs and looping sounds. The sprite getters depend on
 * the stage and the enemy manager, and return none while these are not set. Each looping sound is
 * listed with its handle, which is what later stops it, so a loop started outside playLoopSE()
 * cannot be ended by stopLoopSE().
 */
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/stage/block_sheet.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::size_t kMaxLoopingSounds = 16;
constexpr int kEnemySheetColumns = 4;
constexpr int kMaskTextureUnit = 1;

// Textures hold premultiplied colours, so each of these fades all four channels alike.

constexpr std::string_view vsh_chara = engine::ShaderProgram::kPlainVertex;

// Damage drains all channels and puts the average brightness into red: opaque white at a
// damage_rate of 1 ends up almost pure red. A goal_rate above 0 replaces that result with a
// silhouette; 0.5 on an opaque pixel gives colour 0.25 and alpha 0.5, and 1 gives solid white.
constexpr std::string_view fsh_chara = R"(
    uniform float damage_rate;
    uniform float goal_rate;
    void main()
    {
        vec4 color = texture2D(u_texture, v_texCoord) * v_color;
        if (color.a <= 0.0)
            discard;
        if (damage_rate > 0.0) {
            float grey = (color.r + color.g + color.b) * 0.333;
            color.rgb *= 1.0 - damage_rate;
            color.r += grey * damage_rate;
        }
        if (goal_rate > 0.0)
            color = vec4(vec3(goal_rate), 1.0) * color.a * goal_rate;
        gl_FragColor = color;
    })";

/// Stretches the mask over whichever cell of the sheet has `mask_uv` as its centre.
constexpr std::string_view vsh_dead = R"(
    uniform vec2 mask_uv;
    varying vec2 v_maskCoord;
    void main()
    {
        gl_Position = u_matrix * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
        v_maskCoord = (sign(a_texCoord - mask_uv) + 1.0) * 0.5;
    })";

// A mask_adjust of 0 keeps what the mask covers and 1 keeps the rest, so two sprites drawn with
// these values complete each other.
constexpr std::string_view fsh_dead = R"(
    uniform sampler2D u_mask;
    uniform float mask_adjust;
    varying vec2 v_maskCoord;
    void main()
    {
        gl_FragColor = texture2D(u_texture, v_texCoord) * abs(texture2D(u_mask, v_maskCoord).a - mask_adjust);
    })";

constexpr std::string_view fsh_rescue = R"(
    void main()
    {
        vec4 color = texture2D(u_texture, v_texCoord) * v_color;
        if (color.a <= 0.0)
            discard;
        float grey = (color.r + color.g + color.b) * 0.333;
        gl_FragColor = vec4(grey * 0.7, grey, grey * 1.8, color.a) * 0.2;
    })";

} // namespace

engine::Sprite* dig_system::getBlockSprite(int kind) const
{
    const int graphic = dig_block::getGrpNo(kind, dig_block::getCost(kind));
    if (!stage || !stage->blockSheet())
        return nullptr;
    return engine::make<engine::Sprite>(stage->blockSheet(), block_sheet::spriteRect(graphic));
}

engine::Sprite* dig_system::getEnemySprite(int enemyKind) const
{
    const tagEnemyParam* record = enemies ? enemies->getEnemyParam(enemyKind) : nullptr;
    engine::Sprite* sprite = record ? engine::Sprite::create(record->pictureFile(0)) : nullptr;
    if (!sprite)
        return nullptr;
    // Read before setTextureRect() narrows the rectangle to one cell. In a picture 512 wide a cell
    // is 128 square, and cell 6 lies in column 2, row 1, at (256, 128).
    const float side = sprite->textureRect().width / kEnemySheetColumns;
    const int cell = record->animations.front().frameAt(0).cell;
    const Cell place{cell % kEnemySheetColumns, cell / kEnemySheetColumns};
    sprite->setTextureRect(engine::Rect::of(place.point() * side, {side, side}));
    // Dividing by the cell's side makes the size on screen independent of the picture's
    // resolution.
    sprite->setScale(block_sheet::kGraphicSize * record->scale / side);
    return sprite;
}

void dig_system::initShader()
{
    charaShader = engine::ShaderProgram::create(fsh_chara, vsh_chara);
    if (charaShader)
        charaShader->setUniform("damage_rate", 0.0f);
    deadShader = engine::ShaderProgram::create(fsh_dead, vsh_dead);
    if (deadShader)
        deadShader->setUniform("u_mask", kMaskTextureUnit);
    rescueShader = engine::ShaderProgram::create(fsh_rescue, vsh_chara);
}

void dig_system::releaseLoopSE()
{
    // Silences every effect, including those that are not in the list.
    VnAudioController::getInstance().stopAllEffects();
    loopSe_.clear();
}

void dig_system::playLoopSE(VnSeId id)
{
    if (loopSe_.size() < kMaxLoopingSounds && std::ranges::count(loopSe_, id, &LoopingSound::id) == 0)
        loopSe_.push_back({id, playSound(id, true)});
}

void dig_system::stopLoopSE(VnSeId id)
{
    // The predicate also stops the sound, which works because erase_if() calls it exactly once per
    // entry. An id that is not listed changes nothing, so callers need not check first.
    std::erase_if(loopSe_, [id](const LoopingSound& sound) {
        if (sound.id == id)
            VnAudioController::getInstance().stopEffect(sound.handle);
        return sound.id == id;
    });
}

} // namespace velorn

#include "game/dig/enemy/dig_enemy_rescue.h"

#include "engine/gui/layout_reader.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_chara.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/tools/vn_rand_tool.h"
#include "game/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace velorn {

namespace {

/// The call for help pops up anew, at another slant, every so many steps.
constexpr int kCallSteps = 60;
constexpr int kCallSlant = 40;
constexpr int kFirstCallSteps = 999;
/// How far the call and the bubble reach down into the victim's cell.
constexpr float kOverlap = 10;

} // namespace

dig_enemy_rescue::dig_enemy_rescue(int unitId, int victimIndex) : unitId_(unitId), victimIndex_(victimIndex) {}

dig_enemy_rescue::~dig_enemy_rescue() = default;

void dig_enemy_rescue::initialize(dig_system& system)
{
    dig_enemy::initialize(system);
    help_ = engine::Sprite::create("effect/help.qvp");
    if (help_)
        help_->setAnchor({0.4f, 0});
    bubble_ = engine::gui::loadLayout("dig_layout/dig_rescue_message.qvs");
    // Its first step turns the call.
    steps_ = kFirstCallSteps;
}

void dig_enemy_rescue::set(int x, int y, const tagEnemyParam* /*record*/, int /*attack*/)
{
    cell_ = {x, y};
    position_ = cell_.point();
    flip_ = isLeftHalf(x);

    chara_ = std::make_unique<dig_chara>();
    chara_->initialize(VnDigUnitEntity::getUnitMasterFromId(unitId_).modelId, system_->rescueShader);
    // Unlike the enemies' pictures, a digger looks right until it is flipped.
    chara_->setFlip(!flip_);

    if (bubble_ && victimIndex_ >= 0 && victimIndex_ < dig_rescue::kMaxVictims) {
        setText(bubble_, "rescue_message", system_->rescue.victims[victimIndex_].message);
        bubbleWidth_ = std::min(bubble_->size().width, kFieldWidth);
    }
    system_->effects->set(position_.x, position_.y, effect_row::kVictimGlow);
}

void dig_enemy_rescue::setRescued()
{
    rescued_ = true;
    system_->effects->deleteEffect(position_.x, position_.y, effect_row::kVictimGlow);
}

bool dig_enemy_rescue::update()
{
    chara_->update(false, 1);
    if (++steps_ > kCallSteps) {
        helpRotation_ = static_cast<float>(VnRandTool::randFromRange(-kCallSlant, 2 * kCallSlant));
        steps_ = 0;
    }
    helpScale_ = std::sin(std::min(static_cast<float>(steps_) * 0.1f, 1.8f)) * 1.5f;
    return dig_enemy::update();
}

void dig_enemy_rescue::render(float depth, float rowPixels)
{
    const float x = (position_.x + 0.5f) * rowPixels;
    const float fromTop = (position_.y - depth) * rowPixels;
    const float above = kFieldHeight - (fromTop + kOverlap);
    if (rescued_) {
        chara_->render(x, fromTop + rowPixels);
        if (bubble_) {
            bubble_->setPosition({std::clamp(x, bubbleWidth_ / 2, kFieldWidth - bubbleWidth_ / 2), above});
            bubble_->visit();
        }
    } else if (help_) {
        help_->setPosition({x, above});
        help_->setRotation(helpRotation_);
        help_->setScale(helpScale_);
        // Beside a wall the call leans inwards, so that it is read whole.
        const engine::Rect box = help_->bounds();
        help_->setPosition({x + std::max(0.0f, -box.x) + std::min(0.0f, kFieldWidth - box.right()), above});
        help_->visit();
    }
}

} // namespace velorn

/*
 * Draws the party and, over its leader, the life that is left. The leader is looked up by slot in
 * both places, and an empty slot draws nothing. The number is put together from a strip of digits,
 * cut anew for each figure.
 */
#include "engine/render/sprite.h"
#include "game/dig/dig_system.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/party/dig_unit.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr int kLowLife = 20;
constexpr engine::Size kDigit{51, 64};
constexpr float kCloseDigitPitch = 30;
constexpr float kLoneDigitPitch = 50;

} // namespace

void dig_playerManager::render()
{
    // Lower slots come later and so lie over higher ones, with the leader on top of all.
    for (int slot = kPartySize - 1; slot >= 0; --slot) {
        if (units_[slot] && slot != leaderSlot_)
            units_[slot]->render();
    }
    if (dig_unit* leader = getUnit(leaderSlot_))
        leader->render();
}

void dig_playerManager::renderHP()
{
    if (system_->getLife() > kLowLife || system_->goalReached || !lifeIcon_ || !digits_ || !getUnit(leaderSlot_))
        return;
    const std::string life = std::to_string(std::max(0, system_->getLife()));
    const float pitch = life.size() > 1 ? kCloseDigitPitch : kLoneDigitPitch;
    const auto opacity = static_cast<int>(std::abs(std::sin(system_->animClock * 0.1f)) * engine::kOpaque);

    // The icon ends where the number begins, and both stay on the screen.
    engine::Point place = fieldPoint(getPos(leaderSlot_) + engine::Point{0.45f, -0.1f}, system_->getDepth());
    // The right bound leaves room for two digits, the second 30 further on and 51 wide; life is at
    // most 20 here.
    place.x = std::clamp(place.x, lifeIcon_->size().width, kFieldWidth - kCloseDigitPitch - kDigit.width);
    const auto draw = [&](engine::Sprite& sprite, engine::Point anchor) {
        sprite.setAnchor(anchor);
        sprite.setPosition(place);
        sprite.setOpacity(opacity);
        sprite.visit();
    };
    draw(*lifeIcon_, {1, 0});
    for (const char digit : life) {
        // For a life of 17 the cuts start at 51 and 357.
        digits_->setTextureRect(engine::Rect::of({static_cast<float>(digit - '0') * kDigit.width, 0}, kDigit));
        draw(*digits_, {0, 0});
        place.x += pitch;
    }
}

} // namespace velorn

/*
 * Shows one story character on the backdrop and animates its entrances, moves, exits and changes
 * of picture. addChara and setPos only set up a transition, with start_, target_ and progress_;
 * update then runs it down, and endTransition puts everything into its final state. One progress
 * value drives both the slide and the fade, so a new call restarts both. The emotion sprite
 * follows the character through moveTo.
 */
#include "game/scene/demo/demo_chara.h"

#include "engine/action/actions.h"
#include "engine/render/texture_cache.h"
#include "game/tools/text_format.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Point;
using POSITION = DemoChara::POSITION;

constexpr Point kParked{-3000, -3000};
constexpr Point kStandsOnItsFoot{0.5f, 0};
constexpr float kTransitionsPerSecond = 6;
constexpr float kEmotionSize = 80;
constexpr float kEmotionBelowTop = 40;
constexpr float kEmotionHighest = 470;
constexpr int kEmotionZ = 8;

Point pointOf(POSITION place)
{
    // Indexed by the value of POSITION, so the entries must keep the order NONE, CENTER, LEFT,
    // RIGHT.
    constexpr Point kPoints[] = {{140, 3000}, {500, 0}, {285, 0}, {715, 0}};
    return kPoints[static_cast<int>(place)];
}

/// Where a character at this place comes from and goes to.
Point wingOf(POSITION place)
{
    constexpr float kWalk = 360;
    // LEFT gives 285 - 360 = -75 and RIGHT 715 + 360 = 1075. CENTER has no wing, so a character
    // there fades without sliding.
    return pointOf(place) + Point{place == POSITION::LEFT ? -kWalk : place == POSITION::RIGHT ? kWalk : 0, 0};
}

int toOpacity(float share)
{
    return static_cast<int>(share * engine::kOpaque);
}

} // namespace

void DemoChara::addChara(engine::Node& backdrop, const std::string& picture)
{
    // A picture that cannot be loaded leaves the character as it was, since nothing has been
    // changed yet.
    engine::Sprite* sprite = engine::Sprite::create(formatText("demo/chr/%s.qvp", picture));
    if (!sprite)
        return;
    // A cross-fade still running gives up its old picture now, or it would be left on the backdrop.
    endTransition();
    previous_ = std::exchange(sprite_, sprite);
    sprite_->setAnchor(kStandsOnItsFoot);
    backdrop.addChild(sprite_, static_cast<int>(depth_));

    if (!emotion_) {
        emotion_ = engine::make<engine::Sprite>();
        emotion_->load("demo/emotion.qvp");
        emotion_->setAnchor(kStandsOnItsFoot);
        emotion_->setVisible(false);
        backdrop.addChild(emotion_, kEmotionZ);
    }

    // Start and target are equal, so a new picture fades in where the character stands and does
    // not slide.
    start_ = target_ = place_ == POSITION::NONE ? kParked : pointOf(place_);
    fading_ = previous_ != nullptr;
    progress_ = fading_ ? 1 : 0;
    // Needed besides update, which returns at once for a first picture because its progress is 0.
    moveTo(target_);
    update(0);
}

void DemoChara::setPos(POSITION place)
{
    if (place == POSITION::NONE && place_ == POSITION::NONE)
        return;
    // Without a place the character comes in from the wing of its new place. Both ends are worked
    // out before place_ is overwritten, as they depend on the old value.
    start_ = place_ == POSITION::NONE ? wingOf(place) : pointOf(place_);
    target_ = place == POSITION::NONE ? wingOf(place_) : pointOf(place);
    fading_ = previous_ || place == POSITION::NONE || place_ == POSITION::NONE;
    place_ = place;
    progress_ = 1;
    // Applies the first frame now, so that a newcomer starts transparent at its wing and does not
    // flash up. Before addChara this does nothing, and only the place is remembered.
    update(0);
}

void DemoChara::setDepth(Depth depth)
{
    depth_ = depth;
    if (sprite_)
        sprite_->setZOrder(static_cast<int>(depth));
}

void DemoChara::openEmotion(int cell)
{
    using namespace engine::action;
    if (!emotion_)
        return;
    // The strip is a single row of square cells: cell 3 begins at x = 3 * 80 = 240.
    emotion_->setTextureRect({static_cast<float>(cell) * kEmotionSize, 0, kEmotionSize, kEmotionSize});
    emotion_->setScale(0);
    // Otherwise the hide() of an emotion still running would cut the new one short. The whole
    // sequence lasts 1.98 seconds.
    emotion_->stopAllActions();
    emotion_->runAction(sequence({show(), scaleTo(0.15f, 2.5f), scaleTo(0.06f, 1.8f), scaleTo(0.04f, 2.1f),
                                  scaleTo(0.03f, 1.8f), delay(1.4f), scaleTo(0.1f, 2.3f), scaleTo(0.2f, 0), hide()}));
}

void DemoChara::update(float seconds)
{
    if (!sprite_ || progress_ <= 0)
        return;
    // At 6 transitions per second, one takes a sixth of a second.
    progress_ -= seconds * kTransitionsPerSecond;
    if (progress_ <= 0) {
        endTransition();
        return;
    }
    moveTo(engine::mix(target_, start_, progress_));
    // Halfway, at progress 0.5, the new picture is at 1 - 0.25 = 0.75 and the old one at 0.5 * 1.5
    // = 0.75, so the backdrop hardly shows through. A character leaving simply fades with the
    // progress.
    if (fading_)
        sprite_->setOpacity(toOpacity(place_ == POSITION::NONE ? progress_ : 1 - progress_ * progress_));
    if (previous_)
        previous_->setOpacity(toOpacity(progress_ * (2 - progress_)));
}

void DemoChara::endTransition()
{
    progress_ = 0;
    fading_ = false;
    if (!sprite_)
        return;
    sprite_->setOpacity(engine::kOpaque);
    // A character taken off is moved far outside the view, which is why its opacity can be
    // restored above.
    moveTo(place_ == POSITION::NONE ? kParked : target_);
    if (previous_) {
        std::exchange(previous_, nullptr)->removeFromParent();
        // Purged only after the old picture has been let go, as it would still be using its
        // texture before.
        engine::TextureCache::instance().purge();
    }
}

void DemoChara::moveTo(Point point)
{
    sprite_->setPosition(point);
    if (previous_)
        previous_->setPosition(point);
    // Requires both sprites, which addChara creates. The emotion sits 40 below the top of the
    // picture but never above 470: a picture 480 high on the ground gives 440, one 600 high gives
    // 470 instead of 560.
    emotion_->setPosition({point.x, std::min(point.y + sprite_->size().height - kEmotionBelowTop, kEmotionHighest)});
}

} // namespace velorn

/*
 * Builds touchable sprites from files or sprite frames, and takes them out of the touch dispatcher
 * when they stop running or are destroyed.
 */
#include "game/ui/touch/vn_sprite.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/render/sprite_frame_cache.h"

namespace velorn {

VnSprite::~VnSprite()
{
    // The dispatcher must not keep a listener that no longer exists.
    engine::TouchDispatcher::instance().remove(*this);
}

VnSprite* VnSprite::create(std::string_view file)
{
    return engine::makeInitialised<VnSprite>(&VnSprite::load, file);
}

VnSprite* VnSprite::create(std::string_view file, engine::Rect rect)
{
    VnSprite* sprite = create(file);
    if (sprite)
        sprite->setTextureRect(rect);
    return sprite;
}

// A null frame gives a null sprite, which also covers a failed lookup by name.
VnSprite* VnSprite::createWithSpriteFrame(const engine::SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* sprite = engine::make<VnSprite>();
    sprite->setFrame(*frame);
    return sprite;
}

VnSprite* VnSprite::createWithSpriteFrameName(std::string_view name)
{
    return createWithSpriteFrame(engine::SpriteFrameCache::instance().find(name));
}

// The control's enabled flag is left as it was, so a sprite that returns to the stage registers
// again only after its touches are switched off and on.
void VnSprite::runningChanged()
{
    if (!isRunning())
        engine::TouchDispatcher::instance().remove(*this);
}

} // namespace velorn

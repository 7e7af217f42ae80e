#pragma once

#include "engine/render/sprite.h"
#include "game/ui/touch/vn_touch_control.h"

namespace velorn {

/// A sprite that can take touches. It registers only when its touches are switched on while it is running, and leaves
/// the dispatcher with the stage.
class VnSprite : public engine::Sprite, public engine::TouchListener {
public:
    using Sprite::Sprite;
    ~VnSprite() override;

    /// None when the picture cannot be loaded.
    static VnSprite* create(std::string_view file);
    static VnSprite* create(std::string_view file, engine::Rect rect);
    static VnSprite* createWithSpriteFrame(const engine::SpriteFrame* frame);
    static VnSprite* createWithSpriteFrameName(std::string_view name);

    VnTouchControl& touchControl() { return control_; }

    bool touchBegan(const engine::Touch& touch) override { return control_.touchBegan(touch); }

protected:
    void runningChanged() override;

private:
    VnTouchControl control_{*this, *this};
};

} // namespace velorn

#pragma once

#include "engine/render/sprite.h"
#include "game/dig/effect/particle.h"

namespace velorn {

/// A collected block flies to the middle of the screen, and rises from there in a shower of sparks.
class PickUpAnimation {
public:
    void initialize();
    /// Starts at a point of the screen, in place of one that is still running. None is allowed as the sprite.
    void initGetItem(engine::Sprite* sprite, engine::Point start);
    /// One step.
    void updateGetItem();
    void renderGetItem() const;

private:
    void emit(engine::Color color, float size);

    engine::Ref<engine::Sprite> sprite_;
    engine::Point start_;
    int steps_ = 0;
    Particle particles_;
};

} // namespace velorn

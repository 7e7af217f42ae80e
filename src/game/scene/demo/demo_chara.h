#pragma once

#include "engine/render/sprite.h"

#include <string>

namespace velorn {

/// One of a story's characters: a picture that slides and fades between three places on the backdrop.
class DemoChara {
public:
    enum class POSITION { NONE, CENTER, LEFT, RIGHT };
    enum class Depth { Back = 2, Center = 3, Front = 4 };

    /// Shows "demo/chr/PICTURE.qvp"; a picture that was there before fades into it.
    void addChara(engine::Node& backdrop, const std::string& picture);
    /// NONE takes the character off.
    void setPos(POSITION place);
    void setDepth(Depth depth);
    /// Pops a cell of the emotion strip up over the head.
    void openEmotion(int cell);
    void update(float seconds);
    void endTransition();

    bool isActive() const { return sprite_ != nullptr; }
    POSITION place() const { return place_; }

    /// What scripts and name plates call the character.
    std::string name;

private:
    void moveTo(engine::Point point);

    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::Sprite> previous_;
    engine::Ref<engine::Sprite> emotion_;
    POSITION place_ = POSITION::NONE;
    Depth depth_ = Depth::Center;
    engine::Point start_;
    engine::Point target_;
    /// How much of the transition is still to come, from 1 down to 0.
    float progress_ = 0;
    bool fading_ = false;
};

} // namespace velorn

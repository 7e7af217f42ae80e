#pragma once

#include "engine/armature/armature.h"

#include <string>

namespace velorn {

/// Every skeletal animation of the game: loads its file, plays movements by name, and turns the engine's events into
/// virtual operations.
class VnArmature : public engine::Node {
public:
    using Event = engine::Armature::Event;

    /// None when the file cannot be loaded or lacks the armature.
    template <class Kind = VnArmature>
    static Kind* createWithFile(std::string_view file, std::string_view name)
    {
        return engine::makeInitialised<Kind>(&VnArmature::initWithFile, file, name);
    }
    /// The armature NAME of "screen_anim/NAME/NAME.qvx", where the screens keep theirs; playing when given a movement.
    static VnArmature* createScreenAnimation(std::string_view name, std::string_view movement = {});

    ~VnArmature() override;

    virtual bool initWithFile(std::string_view file, std::string_view name);

    void playAnimation(std::string_view movement) { armature_->play(movement); }
    void stopAnimation() { armature_->stop(); }
    engine::Armature& armature() const { return *armature_; }

    /// Runs when a movement that does not loop has ended.
    std::function<void()> onComplete;

protected:
    virtual void cbFrameEvent(engine::Bone& /*bone*/, std::string_view /*event*/) {}
    virtual void cbMovementEvent(Event event, std::string_view movement);

private:
    engine::Ref<engine::Armature> armature_;
    std::string file_;
};

} // namespace velorn

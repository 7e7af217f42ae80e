/*
 * Loads an armature file through the shared cache, hangs the armature in the node tree and
 * forwards the engine's movement and frame events to the virtual handlers. A movement may be
 * played only after initWithFile() has succeeded, since playAnimation() uses the armature without
 * a check.
 */
#include "game/ui/armature/vn_armature.h"

#include "engine/armature/armature_cache.h"

namespace velorn {

VnArmature* VnArmature::createScreenAnimation(std::string_view name, std::string_view movement)
{
    const std::string folder(name);
    VnArmature* animation = createWithFile("screen_anim/" + folder + '/' + folder + ".qvx", name);
    if (animation && !movement.empty())
        animation->playAnimation(movement);
    return animation;
}

VnArmature::~VnArmature()
{
    // Null when initWithFile() failed. The handlers capture this node, so the movement handler is
    // cleared in case something else still holds the armature.
    if (armature_) {
        armature_->stop();
        armature_->setMovementHandler({});
    }
    engine::ArmatureCache::instance().removeFile(file_);
}

bool VnArmature::initWithFile(std::string_view file, std::string_view name)
{
    file_ = file;
    if (engine::ArmatureCache::instance().addFile(file))
        armature_ = engine::Armature::create(name);
    if (!armature_)
        return false;

    armature_->setMovementHandler([this](Event event, std::string_view movement) { cbMovementEvent(event, movement); });
    armature_->setFrameHandler(
        [this](engine::Bone& bone, std::string_view event, int, int) { cbFrameEvent(bone, event); });
    setSharesOpacity(true);
    setSharesColor(true);
    addChild(armature_);
    return true;
}

// Acts on completion alone; a subclass that overrides this must call it if onComplete is to run.
void VnArmature::cbMovementEvent(Event event, std::string_view /*movement*/)
{
    // A copy, since the callback may set the next one.
    if (const auto callback = onComplete; callback && event == Event::Complete)
        callback();
}

} // namespace velorn

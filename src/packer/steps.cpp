#include "packer/steps.h"

#include "packer/pack.h"

namespace packer {
namespace {

/// A step comes after those whose outputs it refers to.
constexpr void (*kSteps[])(Pack&) = {
    packCopies,     // html/, files/ and the font
    packDigBlocks,  // dig/blocks.yaml, dig/templates.yaml
    packMasters,    // masters/
    packMessages,   // messages/
    packHelp,       // help/
    packStories,    // stories/
    packSounds,     // sounds/
    packArt,        // art/
    packLayouts,    // layouts/
    packDigEffects, // dig/effects.txt
    packDigEnemies, // dig/enemies.yaml
};

} // namespace

void runSteps(Pack& pack)
{
    for (const auto step : kSteps) {
        try {
            step(pack);
        } catch (const std::exception& error) {
            pack.errors.emplace_back(error.what());
        }
    }
}

} // namespace packer

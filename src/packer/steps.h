#pragma once

// One step for each kind of source; docs/content.md describes the sources. To add a kind, declare its step here and
// list it in steps.cpp.

namespace packer {

class Pack;

/// Runs every step. Faults are left in the pack's errors.
void runSteps(Pack& pack);

void packCopies(Pack& pack);
void packDigBlocks(Pack& pack);
void packMasters(Pack& pack);
void packMessages(Pack& pack);
void packHelp(Pack& pack);
void packStories(Pack& pack);
void packSounds(Pack& pack);
void packArt(Pack& pack);
void packLayouts(Pack& pack);
void packDigEffects(Pack& pack);
void packDigEnemies(Pack& pack);

} // namespace packer

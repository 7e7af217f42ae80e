#pragma once

namespace velorn {

/// Tells the player with a system dialog when the game's files cannot be saved: once when saving begins to fail, and
/// again only after a save has gone through in between. It waits for a moment when the current scene shows no other
/// system dialog, waits for no answer, and is not in a dig, whose play would go on beneath the dialog.
class VnSaveWatch {
public:
    /// Looks every frame from now on.
    static void setup();
};

} // namespace velorn

#pragma once

namespace velorn {

/// The screen on which a dig is played.
class VnDigSceneLayer_main {
public:
    /// Starts the pick-up animation of a collected block.
    void initGetItem(int kind, int column, int row);
    /// A party member is lost for good.
    void removeMember(int slot);
};

} // namespace velorn

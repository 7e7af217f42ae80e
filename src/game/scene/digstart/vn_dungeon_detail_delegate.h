#pragma once

#include <string>

namespace velorn {

/// The owner of a VnDigStartDungeonDetailLayer.
class VnDungeonDetailDelegate {
public:
    /// The panel has slid away, and may be removed.
    virtual void selectBackButton() = 0;
    /// The selection entity holds the mission that is to be started.
    virtual void selectGoButton() = 0;
    /// How long the player's own rescue request has left.
    virtual std::string getVictimRequestMessage(bool withRequester) const = 0;

protected:
    ~VnDungeonDetailDelegate() = default;
};

} // namespace velorn

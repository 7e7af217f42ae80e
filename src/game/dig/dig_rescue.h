#pragma once

#include <array>
#include <string>
#include <vector>

namespace velorn {

/// The victims that wait in the grid of a rescue dig, and the message of the player's own call for help.
class dig_rescue {
public:
    static constexpr int kMaxVictims = 30;

    struct Slot {
        /// Below 0 in a free slot.
        int uid = -1;
        /// Becomes -1 when the victim has scrolled out of reach.
        int depth = 0;
        int unitMasterId = 0;
        std::string message;
        bool rescued = false;
    };

    dig_rescue() { initialize(); }

    void initialize();
    /// Takes the first free slot. The victim that the player chose on the map is set first, and so has slot 0.
    void setVictim(int uid, int depth, int unitMasterId, std::string victimMessage);
    void rescue(int slot);
    bool isFirstVictimRescued() const { return victims.front().rescued; }
    /// In slot order.
    std::vector<int> getVictimRescuedIDs() const;

    bool rescueMode = false;
    std::array<Slot, kMaxVictims> victims;
    /// Sent with "victim/add"; the player may edit it on the game-over screen.
    std::string message;
};

} // namespace velorn

/*
 * Keeps the victims of a rescue dig in fixed slots, which are filled in order and flagged when
 * rescued. The slot number is the handle that rescue takes.
 */
#include "game/dig/dig_rescue.h"

#include "game/tools/messages.h"

#include <algorithm>

namespace velorn {

void dig_rescue::initialize()
{
    rescueMode = false;
    victims.fill({});
    // Qualified because the member `message` hides the function of that name.
    message = velorn::message("GAME_WORD_THANK_YOU");
}

void dig_rescue::setVictim(int uid, int depth, int unitMasterId, std::string victimMessage)
{
    if (uid > 0)
        rescueMode = true;
    // With no slot free the victim is dropped, though rescueMode stays on.
    const auto free = std::ranges::find_if(victims, [](const Slot& slot) { return slot.uid < 0; });
    if (free != victims.end())
        *free = {uid, depth, unitMasterId, std::move(victimMessage)};
}

void dig_rescue::rescue(int slot)
{
    if (slot >= 0 && slot < kMaxVictims)
        victims[slot].rescued = true;
}

std::vector<int> dig_rescue::getVictimRescuedIDs() const
{
    std::vector<int> uids;
    for (const Slot& slot : victims) {
        if (slot.rescued)
            uids.push_back(slot.uid);
    }
    return uids;
}

} // namespace velorn

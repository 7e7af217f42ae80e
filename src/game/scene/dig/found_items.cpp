/*
 * Turns the result's jewels, units and treasures into one list. What completed missions gave
 * lowers a jewel's count and drops a unit altogether, while treasures are passed on as they are.
 */
#include "game/scene/dig/found_items.h"

namespace velorn {

std::vector<tagDigItem> setGetItemList(const dig_system::Result& result, int chestItemId)
{
    const auto rewarded = [&result](REWARD_TYPE type, int id) {
        int count = 0;
        for (const Reward& reward : result.completedRewards) {
            if (reward.type == type && reward.id == id)
                count += reward.num;
        }
        return count;
    };

    std::vector<tagDigItem> items;
    for (const Reward& jewel : result.newJewels) {
        // Of 5 jewels with 2 from missions, 3 are listed; with none left over, the jewel is
        // skipped.
        if (const int found = jewel.num - rewarded(REWARD_TYPE::Item, jewel.id); found > 0)
            items.push_back({.id = jewel.id, .count = found});
    }
    for (const dig_system::GET_SOUL& soul : result.newUnits) {
        // For souls and chests, count carries the type of what is inside, not a number of finds.
        if (rewarded(REWARD_TYPE::Unit, soul.id) == 0)
            items.push_back({.id = soul.rarity, .openedId = soul.id, .count = static_cast<int>(REWARD_TYPE::Unit)});
    }
    for (const Reward& treasure : result.newTreasures)
        items.push_back({.id = chestItemId, .openedId = treasure.id, .count = static_cast<int>(REWARD_TYPE::Item)});
    return items;
}

} // namespace velorn

/*
 * Records what the party picks up during a dig, one entry per item id, and passes each pickup on
 * to the dungeon's sub-mission count. initialize has to run before getItem, which reaches the
 * dungeon and the skills through system_.
 */
#include "game/dig/dig_item.h"

#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"

#include <algorithm>
#include <iterator>

namespace velorn {

void dig_item::initialize(dig_system& system)
{
    system_ = &system;
    initGetItems();
}

int dig_item::getItem(int id, int amount, int missionIndex)
{
    // Comes before the check for a full table, so an item that finds no room still counts for the
    // sub-mission.
    system_->dungeon.accumulateSubMission(SubMissonKind::Item, id, amount);

    auto item = std::ranges::find(items_, id, &tagDigItem::id);
    if (item == items_.end()) {
        if (std::ssize(items_) == kMaxItems)
            return 0;
        item = items_.insert(item, {.id = id});
    }
    item->rawCount += amount;
    // Worked out from the raw total, not per pickup, so that rounding does not eat the bonus: ten
    // single pickups at 15 percent give 10 + 150 / 100 = 11, where rounding each one would give
    // 10.
    item->count = item->rawCount + item->rawCount * system_->skill->getCollectRateSkillValue(id) / 100;
    if (isMissionIndex(missionIndex))
        item->perMission[missionIndex] += amount;
    return item->count;
}

tagDigItem dig_item::getGetItem(int index) const
{
    return index >= 0 && index < std::ssize(items_) ? items_[index] : tagDigItem{};
}

std::vector<tagDigItem> dig_item::getGetItemsById(int id) const
{
    std::vector<tagDigItem> found;
    std::ranges::copy_if(items_, std::back_inserter(found), [id](const tagDigItem& item) { return item.id == id; });
    return found;
}

void dig_item::setOpenedIdGetItem(int index, int openedId)
{
    if (index >= 0 && index < std::ssize(items_))
        items_[index].openedId = openedId;
}

} // namespace velorn

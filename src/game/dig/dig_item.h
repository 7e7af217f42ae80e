#pragma once

#include "game/dig/dig_limits.h"

#include <array>
#include <functional>
#include <vector>

namespace engine::gui {
class ListView;
class Widget;
enum class Event;
} // namespace engine::gui

namespace velorn {

class dig_system;

/// One kind of item collected in a dig.
struct tagDigItem {
    /// -1 in a free entry.
    int id = -1;
    /// What the item turned into after the run; -1 for nothing.
    int openedId = -1;
    /// With the skills' collect bonus. In an opened entry: the reward type of what it turned into.
    int count = 0;
    int rawCount = 0;
    /// By mission index, without the bonus.
    std::array<int, kMissionSlots> perMission{};
};

/// The items collected in one dig, in the order in which each was first found.
class dig_item {
public:
    static constexpr int kMaxItems = 256;

    void initialize(dig_system& system);
    void initGetItems() { items_.clear(); }

    /// Collects `amount` of an item, counts it for the sub-mission, and answers the item's new count.
    int getItem(int id, int amount, int missionIndex);
    /// A free entry past the last item.
    tagDigItem getGetItem(int index) const;
    std::vector<tagDigItem> getGetItemsById(int id) const;
    void setOpenedIdGetItem(int index, int openedId);
    const std::vector<tagDigItem>& items() const { return items_; }

    /// Appends rows of cells to a list, one cell for each of `items`. A cell is tagged with the item's index.
    static void setItemList(engine::gui::ListView& list,
                            const std::function<void(engine::gui::Widget*, engine::gui::Event)>& listener,
                            const std::vector<tagDigItem>& items, bool touchable);

private:
    dig_system* system_ = nullptr;
    std::vector<tagDigItem> items_;
};

} // namespace velorn

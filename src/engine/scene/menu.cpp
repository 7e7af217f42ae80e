/*
 * Follows one touch over the items of a menu and lines those items up. touchBegan() claims a touch
 * only when it lands on an item; moves then carry the selection from item to item, or to none, and
 * touchEnded() activates what is selected at that moment.
 */
#include "engine/scene/menu.h"

#include <cmath>

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items)
{
    Layer::setPosition(size().centre());
    Layer::setTouchMode(TouchMode::OneByOne);
    Layer::setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
    setSharesColor(true);
    setSharesOpacity(true);
    for (MenuItem* item : items)
        addChild(item);
}

void Menu::arrangeInRow(float gap)
{
    arrange({1, 0}, gap);
}

void Menu::arrangeInColumn(float gap)
{
    // The y axis points up, so the first item is at the top.
    arrange({0, -1}, gap);
}

void Menu::arrange(Point direction, float gap)
{
    const auto extentOf = [direction](const Node& item) {
        return std::abs(item.bounds().width * direction.x + item.bounds().height * direction.y);
    };
    // Starting at -gap makes up for the gap added after the last item. Items 100 and 60 wide with
    // a gap of 20 total 180, so the edge starts at -90 and the centres fall at -40 and 60.
    float total = -gap;
    for (const auto& item : children())
        total += extentOf(*item) + gap;

    float edge = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (edge + extentOf(*item) / 2));
        edge += extentOf(*item) + gap;
    }
}

bool Menu::touchBegan(const Touch& touch)
{
    // A second touch is refused while one is tracked, since there is a single selection.
    if (tracking_ || !isVisibleInTree())
        return false;
    select(itemAt(touch.location));
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch)
{
    select(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch)
{
    // The reference outlasts touchLost(), which clears selected_, and keeps the item alive if its
    // handler removes it. Resetting first lets the handler find the menu idle.
    const Ref<MenuItem> chosen = selected_;
    touchLost(touch);
    if (chosen)
        chosen->activate();
}

void Menu::touchLost(const Touch& /*touch*/)
{
    select(nullptr);
    tracking_ = false;
}

MenuItem* Menu::itemAt(Point world) const
{
    for (const auto& child : children()) {
        // Children that are not items, and items hidden or disabled, are passed over.
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->localBounds().contains(item->toLocal(world)))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item)
{
    if (selected_)
        selected_->setSelected(false);
    selected_ = item;
    if (selected_)
        selected_->setSelected(true);
}

} // namespace engine

#pragma once

#include "engine/gui/scroll_panel.h"

namespace engine::gui {

/// A scrolling line of items, which are its child widgets. It keeps their places and its inner size up to date itself.
class ListView : public ScrollPanel {
public:
    ListView() = default;
    ListView(const ListView&) = default;

    void addItem(Widget* item) { addChild(item); }
    void setItemModel(Widget* model) { model_ = model; }
    /// Appends a clone of the model; none without a model.
    Widget* addModelItem();
    void removeAllItems() { removeAllWidgets(); }

    std::vector<Widget*> items() const { return childWidgets(); }
    int itemCount() const { return static_cast<int>(items().size()); }
    /// None for an index out of range.
    Widget* item(int index) const;

    /// The gap between two items.
    void setItemMargin(float gap) { line_.gap = gap; }
    /// For the items that have none of their own; at first they are centred.
    void setItemGravity(Gravity gravity) { line_.gravity = gravity; }

    /// Hears of each tap within an item, whichever widget took it.
    void setItemListener(std::function<void(int index)> listener) { itemListener_ = std::move(listener); }

    void arrange() override;

protected:
    Widget* copy() const override { return make<ListView>(*this); }
    void tapped(const Touch& touch) override;

private:
    Line line_{Flow::Column, 0, Gravity::Centre};
    Ref<Widget> model_;
    std::function<void(int index)> itemListener_;
};

} // namespace engine::gui

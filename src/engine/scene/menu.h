#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"

namespace engine {

/// A layer whose MenuItem children act when a touch is released on them. It starts with its origin at the centre of
/// the screen and with its touches on, ahead of layers of the default priority.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    explicit Menu(const std::vector<MenuItem*>& items = {});

    /// Lines the items up, centred on the origin, with `gap` between them.
    void arrangeInRow(float gap);
    void arrangeInColumn(float gap);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchLost(touch); }
    void touchLost(const Touch& touch) override;

private:
    void arrange(Point direction, float gap);
    MenuItem* itemAt(Point world) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
    bool tracking_ = false;
};

} // namespace engine

#pragma once

#include "driver/stage_test.h"
#include "engine/gui/gui.h"

namespace test {

/// A GUI root on an empty stage.
class GuiTest : public StageTest {
protected:
    using Event = engine::gui::Event;
    using Events = std::vector<Event>;

    /// Adds a widget that covers `frame` of its parent.
    template <class T>
    T& put(engine::Node& parent, engine::Rect frame, std::string name = {})
    {
        T* widget = engine::make<T>();
        widget->setName(std::move(name));
        widget->setSize(frame.size());
        widget->setPosition(frame.origin() - widget->localBounds().origin());
        parent.addChild(widget);
        return *widget;
    }

    /// Keeps a widget's touch events, apart from its moves, in `events`.
    void listenTo(engine::gui::Widget& widget)
    {
        widget.setTouchListener([this](engine::gui::Widget*, Event event) {
            if (event != Event::Moved)
                events.push_back(event);
        });
    }

    Events takeEvents() { return std::exchange(events, {}); }

    engine::gui::Root& root = add<engine::gui::Root>();
    Events events;
};

} // namespace test

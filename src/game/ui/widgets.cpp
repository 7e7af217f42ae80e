/*
 * Finds widgets by name and changes them. The functions that take a name all end in
 * changeWidget(), which resolves the name, checks the widget's kind, applies the change and
 * answers the widget, or null on a miss. That answer can serve as the parent of a further call.
 * The touch helpers build on one another: onRelease() and onTapOrHold() wrap their actions in a
 * listener and hand it to onTouch().
 */
#include "game/ui/widgets.h"

#include "engine/gui/button.h"
#include "engine/gui/image_view.h"
#include "engine/gui/loading_bar.h"
#include "engine/gui/slider.h"
#include "engine/gui/text_widget.h"

#include <cmath>

namespace velorn {
namespace {

using engine::Node;

constexpr std::string_view kHoldTimer = "hold";

/// Calls `change` with the named widget, as the first of `Kinds` that it is.
template <class... Kinds, class Change>
Widget* changeWidget(Node* parent, std::string_view name, Change change)
{
    // With the empty name, a parent that is not itself a widget becomes null here and counts as a
    // miss.
    Widget* widget = name.empty() ? dynamic_cast<Widget*>(parent) : gui::search(parent, name);
    const auto changeIf = [&](auto* ofKind) {
        if (ofKind)
            change(*ofKind);
        return ofKind != nullptr;
    };
    // The fold tries the kinds from left to right and stops at the first that fits, so `change`
    // runs at most once. A null widget fails every cast.
    if ((changeIf(dynamic_cast<Kinds*>(widget)) || ...))
        return widget;
    if (parent)
        gui::reportMissingWidget(name);
    return nullptr;
}

// This and the overload below let the one generic lambda in setText() serve both kinds: the type
// that changeWidget() found picks the overload.
void write(gui::TextWidget& label, std::string_view text)
{
    label.setText(text);
}

void write(gui::Button& button, std::string_view text)
{
    button.setTitle(text);
}

} // namespace

Widget* setText(Node* parent, std::string_view name, std::string_view text)
{
    return changeWidget<gui::TextWidget, gui::Button>(parent, name, [text](auto& widget) { write(widget, text); });
}

Widget* setNumber(Node* parent, std::string_view name, long long number)
{
    return setText(parent, name, std::to_string(number));
}

Widget* setPicture(Node* parent, std::string_view name, std::string_view file)
{
    return changeWidget<gui::ImageView>(parent, name, [file](auto& image) { image.setPicture(file); });
}

Widget* setPercent(Node* parent, std::string_view name, float percent)
{
    return changeWidget<gui::LoadingBar, gui::Slider>(parent, name, [percent](auto& bar) { bar.setPercent(percent); });
}

Widget* setTint(Node* parent, std::string_view name, engine::Color color)
{
    return changeWidget<Widget>(parent, name, [color](Widget& widget) { widget.setColor(color); });
}

Widget* showWidget(Node* parent, std::string_view name, bool visible)
{
    return changeWidget<Widget>(parent, name, [visible](Widget& widget) { widget.setVisible(visible); });
}

Widget* hideWidget(Node* parent, std::string_view name)
{
    return showWidget(parent, name, false);
}

Widget* enableWidget(Node* parent, std::string_view name, bool enabled)
{
    return changeWidget<Widget>(parent, name, [enabled](Widget& widget) { widget.setEnabled(enabled); });
}

Widget* disableWidget(Node* parent, std::string_view name)
{
    return enableWidget(parent, name, false);
}

Widget* setTouchable(Node* parent, std::string_view name, bool touchable)
{
    return changeWidget<Widget>(parent, name, [touchable](Widget& widget) { widget.setTouchEnabled(touchable); });
}

Widget* setPressable(Node* parent, std::string_view name, bool pressable)
{
    // The empty name addresses the widget that setTouchable() has just answered, so the name is
    // searched for once. After a miss the parent is null, and the tint is skipped without a second
    // report.
    return setTint(setTouchable(parent, name, pressable), {}, pressable ? engine::kWhite : kDisabledTint);
}

Widget* setUsable(Node* parent, std::string_view name, bool usable)
{
    return changeWidget<Widget>(parent, name, [usable](Widget& widget) {
        widget.setBright(usable);
        widget.setTouchEnabled(usable);
    });
}

Widget* onTouch(Node* parent, std::string_view name, gui::Listener listener)
{
    // The lambda runs at most once and before changeWidget() returns, so it may hold the listener
    // by reference and move it out.
    return changeWidget<Widget>(parent, name, [&listener](Widget& widget) {
        widget.setTouchEnabled(true);
        widget.setTouchListener(std::move(listener));
    });
}

Widget* onRelease(Node* parent, std::string_view name, std::function<void()> action)
{
    return onTouch(parent, name, [action = std::move(action)](Widget*, gui::Event event) {
        // A touch that ends in any other way runs nothing. The action is called without a test, so
        // it must not be empty.
        if (event == gui::Event::Ended)
            action();
    });
}

Widget* onTapOrHold(Node* parent, std::string_view name, float holdSeconds, HoldReach reach,
                    std::function<void()> onTap, std::function<void()> onHold)
{
    // The listener is copied for every event, and so shares what it has to remember.
    const auto held = std::make_shared<bool>(false);
    return onTouch(
        parent, name, [=, onTap = std::move(onTap), onHold = std::move(onHold)](Widget* sender, gui::Event event) {
            if (event == gui::Event::Began) {
                *held = false;
                if (onHold) {
                    // The timer has its own copies of the flag's pointer and of the action, so it
                    // does not depend on the listener that started it.
                    sender->scheduleOnce(kHoldTimer, holdSeconds, [held, onHold] {
                        *held = true;
                        onHold();
                    });
                }
            } else if (event != gui::Event::Moved || (reach == HoldReach::HalfTheWidget && hasLeft(*sender))) {
                // Reached when the touch ends or is cancelled, and on a move that goes too far
                // where the reach is limited. Such a move stops the timer but leaves the flag
                // down, so a later Ended still counts as a tap; after a completed hold the flag is
                // up, and Ended does nothing more.
                sender->unschedule(kHoldTimer);
                if (event == gui::Event::Ended && !*held && onTap)
                    onTap();
            }
        });
}

bool hasLeft(const Widget& held)
{
    return hasLeft(held, held.size());
}

bool hasLeft(const Widget& held, engine::Size area)
{
    // Measured from where the finger went down, not from the widget's centre, and for each axis
    // alone. With an area of 100 by 40, a move of 50 across is still within reach and 51 is not,
    // while 21 up or down is already too far.
    const engine::Point moved = held.touchMove() - held.touchStart();
    return std::abs(moved.x) > area.width / 2 || std::abs(moved.y) > area.height / 2;
}

Widget* addTo(Node* parent, std::string_view name, Node* child)
{
    // After a miss the child is not attached to anything; the null answer is how the caller can
    // tell.
    return changeWidget<Widget>(parent, name, [child](Widget& widget) { widget.addChild(child); });
}

} // namespace velorn

#pragma once

#include "engine/gui/widget.h"

#include <functional>
#include <string_view>

// What every screen does with its layout, so that a screen reads as what it shows:
//
//     setText(cell, "nameLabel", offer.title);
//     onRelease(cell, "receiveButton", [this, id = offer.id] { confirmExchange(id); });
//
// Each function looks for the named widget below `parent` ("a/b" is the b below the a; the empty name is the parent
// itself) and answers it. When it is missing or of another kind, the miss is reported and nothing else happens. A
// parent of none is allowed, and stays silent, because its own miss has been reported already.

namespace velorn {

namespace gui = engine::gui;
using gui::Widget;

/// The tint of a button that cannot be pressed now.
inline constexpr engine::Color kDisabledTint{96, 96, 96};

/// For any kind of label, and for a button's title.
Widget* setText(engine::Node* parent, std::string_view name, std::string_view text);
Widget* setNumber(engine::Node* parent, std::string_view name, long long number);
Widget* setPicture(engine::Node* parent, std::string_view name, std::string_view file);
/// For a loading bar or a slider.
Widget* setPercent(engine::Node* parent, std::string_view name, float percent);
Widget* setTint(engine::Node* parent, std::string_view name, engine::Color color);

/// A hidden widget still takes touches; a disabled one is neither drawn nor touchable.
Widget* showWidget(engine::Node* parent, std::string_view name, bool visible = true);
Widget* hideWidget(engine::Node* parent, std::string_view name);
Widget* enableWidget(engine::Node* parent, std::string_view name, bool enabled = true);
Widget* disableWidget(engine::Node* parent, std::string_view name);
Widget* setTouchable(engine::Node* parent, std::string_view name, bool touchable);
/// White and touchable, or grey and untouchable.
Widget* setPressable(engine::Node* parent, std::string_view name, bool pressable);
/// Bright and touchable, or dark and untouchable. A tab that is not bright is the current one.
Widget* setUsable(engine::Node* parent, std::string_view name, bool usable);

/// These three switch the widget's touches on, and replace its listener.
Widget* onTouch(engine::Node* parent, std::string_view name, gui::Listener listener);
Widget* onRelease(engine::Node* parent, std::string_view name, std::function<void()> action);
/// How far a finger that holds a widget may move before the hold is given up.
enum class HoldReach {
    /// Anywhere: only the release or the cancel of the touch gives it up.
    Unbounded,
    /// Half the widget's width or height, as `hasLeft` tells.
    HalfTheWidget,
};
/// `onHold` runs once a finger has rested on the widget for `holdSeconds`, and its release is then no tap. Either
/// action may be empty.
Widget* onTapOrHold(engine::Node* parent, std::string_view name, float holdSeconds, HoldReach reach,
                    std::function<void()> onTap, std::function<void()> onHold);
/// Whether the finger that went down on the widget has since moved off it by more than half its width or height, so
/// that a hold there is given up.
bool hasLeft(const Widget& held);
/// The same, with the half of `area` in place of the widget's own: a part of a list cell that starts the cell's hold.
bool hasLeft(const Widget& held, engine::Size area);

/// Adds a child to the named widget, and answers that widget.
Widget* addTo(engine::Node* parent, std::string_view name, engine::Node* child);

} // namespace velorn

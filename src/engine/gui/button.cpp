/*
 * Draws a picture chosen by the button's state with the title fitted on top, both tinted by the
 * widget's colour. The pressed and bright states come from the widget and are read anew on each
 * draw, so a change of state needs no call here.
 */
#include "engine/gui/button.h"

#include "engine/scene/draw_transform.h"

#include <algorithm>

namespace engine::gui {
namespace {

constexpr Color kPressedTint{200, 200, 200};
constexpr Color kOffTint{140, 140, 140};
constexpr float kSwollenScale = 1.08f;
constexpr float kTitlePadding = 12;

} // namespace

Button::Button() : Widget(Origin::Anchor)
{
    setTouchEnabled(true);
    setSharesColor(true);
}

// The caption is left out, since draw() sets it up from the copied title and look.
Button::Button(const Button& other)
    : Widget(other), pictures_(other.pictures_), sized_(other.sized_), swells_(other.swells_), title_(other.title_),
      titleLook_(other.titleLook_), titleColor_(other.titleColor_)
{
    setSharesColor(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view off)
{
    pictures_.normal.load(normal);
    pictures_.pressed.load(pressed);
    pictures_.off.load(off);
    if (!sized_)
        Widget::setSize(pictures_.normal.size());
}

const Picture& Button::picture() const
{
    // Not being bright wins over being pressed.
    const Picture& wanted = !isBright() ? pictures_.off : isPressed() ? pictures_.pressed : pictures_.normal;
    return wanted.isEmpty() ? pictures_.normal : wanted;
}

void Button::setSlice(std::optional<Margin> borders)
{
    pictures_.normal.slice = pictures_.pressed.slice = pictures_.off.slice = borders;
}

void Button::setFlipped(bool x, bool y)
{
    pictures_.normal.flipX = pictures_.pressed.flipX = pictures_.off.flipX = x;
    pictures_.normal.flipY = pictures_.pressed.flipY = pictures_.off.flipY = y;
}

void Button::setSize(Size size)
{
    sized_ = true;
    Widget::setSize(size);
}

void Button::drawTree()
{
    const float scale = swells_ && isPressed() ? kSwollenScale : 1;
    // The shift keeps the centre in place: with the centre at 50 it is 50 * (1 - 1.08) = -4, and
    // 50 * 1.08 - 4 is 50 again.
    const DrawTransformScope swollen(Transform::of(localBounds().centre() * (1 - scale), 0, scale, scale));
    drawWithChildren();
}

void Button::draw()
{
    Color tint = kWhite;
    // Comparing addresses also catches the fallback in picture(); a state with a picture of its
    // own is drawn untinted.
    if (&picture() == &pictures_.normal)
        tint = !isBright() ? kOffTint : isPressed() ? kPressedTint : kWhite;
    picture().draw(localBounds(), shownColor() * tint);

    // A width of 200 leaves 176 for the title; the height of 0 makes it shrink without wrapping.
    caption_.set(title_, titleLook_, {std::max(0.0f, size().width - 2 * kTitlePadding), 0});
    caption_.draw(localBounds(), shownColor() * tint * titleColor_);
}

} // namespace engine::gui

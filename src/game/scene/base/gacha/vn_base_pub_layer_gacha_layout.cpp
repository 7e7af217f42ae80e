// The ring of gacha buttons.

#include "engine/gui/button.h"
#include "game/scene/base/gacha/vn_base_pub_layer.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using Layout = VnBasePubLayer::GachaLayout;

constexpr float kCentreScale = 1.3f;
constexpr float kSmallestScale = 0.6f;
/// Of the button in the middle; the others sink by a tenth of their distance from it.
constexpr float kBaseY = 28;
/// A button stands a point lower for every this many that it stands aside.
constexpr float kSideDrop = 10;
constexpr float kMinimumGlide = 5;
constexpr float kGlideShare = 3;
/// The nearest-button searches look from far beyond either end of the ring.
constexpr float kFarLeft = -3000;
constexpr float kFarRight = 3000;

std::string_view textureOf(GachaType type)
{
    switch (type) {
    case GachaType::Points: return "images/gacha_buttons/gacha_btn_point.qvp";
    case GachaType::Premium: return "images/gacha_buttons/gacha_btn_ombry.qvp";
    case GachaType::Event: return "images/gacha_buttons/gacha_btn_event.qvp";
    }
    // Reached only by a value outside the three types. setGacha takes an empty name as a sign to
    // leave the picture as it is.
    return {};
}

} // namespace

// Gives the gacha of each slot when there are fewer than five. Slots 0 to 2 run rightwards from
// the middle, and 3 and 4 stand two places and one place to its left, so three gachas read 1 2 0 1
// 2 across the ring.
const std::map<int, Layout::Vec_N> Layout::patterns = {
    {1, {0, 0, 0, 0, 0}},
    {2, {0, 1, 0, 0, 1}},
    {3, {0, 1, 2, 1, 2}},
    {4, {0, 1, 2, 2, 3}},
};

// Makes one button for each gacha, then fills the slots with them. clear leaves current null, so a
// button has to be chosen, as snapToNearestButton does, before glide can move anything.
void Layout::init(const VnGachaEntity& gachas, const VnGachaMasterEntity& masters, const Widget& model, Widget& panel,
                  int gachaCount)
{
    clear();
    count = gachaCount;
    spacing = kSpacing;
    for (int index = 0; index < count; ++index) {
        const VnGachaEntity::Gacha* gacha = gachas.getGacha(index);
        const auto* master = gacha ? masters.getGachaGroupMasterFromId(gacha->id) : nullptr;
        Widget* button = model.clone();
        button->setVisible(true);
        button->setTouchEnabled(true);
        if (auto* withTitle = dynamic_cast<gui::Button*>(button))
            withTitle->setTitle({});
        setTitleName(std::string(master ? textureOf(master->type) : std::string_view()));
        allButtons.emplace_back(button);
        setGacha(*button, index);
    }
    if (count < 1)
        return;

    // From five gachas on, the left side takes the last ones: seven give 0, 1, 2, 5, 6, which
    // reads 5 6 0 1 2 across.
    const Vec_N shown = count >= kSlots ? Vec_N{0, 1, 2, count - 2, count - 1} : patterns.at(count);
    const float x0 = model.position().x;
    const float xs[kSlots] = {x0, x0 + spacing, x0 + 2 * spacing, x0 - 2 * spacing, x0 - spacing};
    for (int slot = 0; slot < kSlots; ++slot) {
        const int index = shown[static_cast<std::size_t>(slot)];
        Widget* own = allButtons[static_cast<std::size_t>(index)].get();
        // A gacha that fewer than five share among the slots needs a second button.
        Widget* button = std::ranges::find(slots, own) == slots.end() ? own : cloneOf(index);
        slots[static_cast<std::size_t>(slot)] = button;
        // The first places are measured from one spacing, and every later one from the centre.
        button->setPosition({std::trunc(xs[slot]), model.position().y});
        // Only x and the scale last from this call, since the next line sets y again from the
        // model's height. moveButtons later measures y from kBaseY.
        place(*button, button->position().x, spacing);
        button->setY(model.position().y - std::trunc(std::abs(button->position().x - spacing) / kSideDrop));
        panel.addChild(button);
    }
}

void Layout::clear()
{
    // The slots go first: they are plain pointers, some of them to buttons that allButtons holds.
    for (Widget*& button : slots) {
        if (button)
            button->removeFromParent();
        button = nullptr;
    }
    allButtons.clear();
    textureNames.clear();
    current = nullptr;
    gliding = false;
    moved = false;
    count = 0;
}

Widget* Layout::cloneOf(int index) const
{
    Widget* button = allButtons[static_cast<std::size_t>(index)]->clone();
    setGacha(*button, index);
    return button;
}

void Layout::setGacha(Widget& button, int index) const
{
    button.setTag(index);
    auto* picture = dynamic_cast<gui::Button*>(&button);
    if (picture && index >= 0 && index < std::ssize(textureNames) &&
        !textureNames[static_cast<std::size_t>(index)].empty())
        picture->setPictures(textureNames[static_cast<std::size_t>(index)]);
}

// The distance is divided by from, which must be above zero. At half of from the scale is 0.8, and
// from seven tenths on it stays at 0.6.
void Layout::place(Widget& button, float x, float from) const
{
    button.setX(x);
    button.setY(kBaseY - std::abs(x - from) / kSideDrop);
    button.setScale(std::max(kSmallestScale, kCentreScale - std::abs(x - from) / from));
}

void Layout::moveButtons(float dx, bool clamp)
{
    if (count < 1)
        return;
    // A clamped step can't carry current past the centre: 3 points away, a step of 5 becomes 3 and
    // keeps its sign.
    if (clamp && current)
        dx = std::copysign(std::min(std::abs(dx), std::abs(current->position().x - kCentre)), dx);
    // A longer step is cut to just under one spacing, so that a button passes an end of the ring
    // at most once and a single wrap brings it back.
    if (dx > spacing)
        dx = spacing - 1;
    else if (dx < -spacing)
        dx = 1 - spacing;

    // Adding count makes a negative remainder positive: with three gachas, -1 becomes 2 and 3
    // becomes 0.
    const auto wrapped = [this](int index) { return (index % count + count) % count; };
    for (Widget* button : slots) {
        float x = button->position().x + dx;
        int tag = -1;
        if (x > (kSlots - 1) * spacing) {
            x -= kSlots * spacing;
            // The button comes back at the left end, so it takes the gacha before the one that is
            // leftmost there.
            tag = wrapped(getNearButtonFromPos(kFarLeft)->tag() - 1);
        } else if (x < -spacing) {
            x += kSlots * spacing;
            tag = wrapped(getNearButtonFromPos(kFarRight)->tag() + 1);
        }
        button->setX(x);
        if (tag >= 0)
            setGacha(*button, tag);
    }
    for (Widget* button : slots)
        place(*button, button->position().x, kCentre);
}

// Asks for one step towards the centre at each call, a third of the distance left but at least 5:
// 90 away gives 30, then 20. The exact comparison with kCentre can end the glide because the last
// step is clamped to land there.
void Layout::glide()
{
    if (!gliding || !current)
        return;
    const float x = current->position().x;
    if (x == kCentre) {
        gliding = false;
        return;
    }
    glideSpeed = std::max(kMinimumGlide, std::abs(x - kCentre) / kGlideShare);
    moveButtons(x < kCentre ? glideSpeed : -glideSpeed, true);
}

Widget* Layout::getNearButtonFromPos(float x) const
{
    Widget* nearest = nullptr;
    for (Widget* button : slots) {
        if (button && (!nearest || std::abs(button->position().x - x) < std::abs(nearest->position().x - x)))
            nearest = button;
    }
    return nearest;
}

// Only chooses current and leaves the moving to glide. With no buttons, current stays as it was.
void Layout::snapToNearestButton()
{
    if (Widget* nearest = getNearButtonFromPos(spacing))
        current = nearest;
}

} // namespace velorn

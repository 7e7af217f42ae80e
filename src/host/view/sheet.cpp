/*
 * Loads a layout, fades it in and turns touches into button actions. A press picks the button,
 * later events only tint it, and a lift over the same button runs its action. open() starts with
 * close(), which drops the registered actions, so onButton() has to be called after open().
 */
#include "host/view/sheet.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/widget.h"

#include <algorithm>

namespace host {
namespace {

constexpr float kFadeSeconds = 0.12f;
constexpr engine::Color kPressedTint{190, 190, 190};

} // namespace

Sheet::Sheet() = default;
Sheet::~Sheet() = default;

bool Sheet::open(std::string_view layout)
{
    close();
    root_ = engine::gui::loadLayout(layout);
    age_ = 0;
    update(0);
    return isOpen();
}

void Sheet::close()
{
    held_ = nullptr;
    root_ = nullptr;
    actions_.clear();
}

void Sheet::onButton(const std::string& name, std::function<void()> action)
{
    actions_[name] = std::move(action);
}

void Sheet::update(float seconds)
{
    age_ = std::min(age_ + seconds, kFadeSeconds);
    if (root_)
        root_->setOpacity(static_cast<int>(age_ / kFadeSeconds * engine::kOpaque));
}

void Sheet::draw()
{
    if (root_)
        root_->visit();
}

void Sheet::handle(const InputEvent& event)
{
    using enum InputEvent::Kind;
    if (!root_ || !event.isTouch())
        return;
    engine::gui::Widget* under = root_->widgetAt(event.location);
    if (event.kind == Press && !held_ && under && actions_.contains(under->name()))
        held_ = under;
    if (!held_)
        return;

    const bool isOnButton = under == held_;
    held_->setColor(isOnButton && event.kind != Lift ? kPressedTint : engine::kWhite);
    if (event.kind != Lift)
        return;
    // The action is copied and held_ cleared before the call: an action that closes the sheet
    // empties actions_, which would otherwise destroy the function while it runs.
    const std::function<void()> action = actions_[std::exchange(held_, nullptr)->name()];
    if (isOnButton)
        action();
}

} // namespace host

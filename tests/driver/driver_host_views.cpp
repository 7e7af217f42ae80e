// What a player does in the views that the host lays over the game.

#include "driver/driver.h"
#include "engine/gui/text_widget.h"
#include "host/application.h"
#include "host/java_side.h"
#include "host/web/viewport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

/// For what a view reports to reach the screen that opened it.
constexpr int kDeliveryFrames = 2;
// Game time, which waitUntil() counts in frames.
constexpr float kOpeningSeconds = 5;

// Waits for the sheet itself, so a caller may ask before it is open. A failed assertion leaves
// only this helper; the calling method returns normally and the test goes on with the failure
// recorded.
void tapButton(Driver& game, const host::Sheet& sheet, std::string_view name)
{
    ASSERT_TRUE(game.waitUntil([&] { return sheet.isOpen(); }, kOpeningSeconds)) << "No sheet opened for " << name;
    const engine::gui::Widget* button = sheet.root()->find(name);
    ASSERT_TRUE(button);
    game.tap(button->worldPosition());
    game.step(kDeliveryFrames);
}

} // namespace

bool Driver::isEditing() const
{
    return application_->javaSide().editor().isOpen();
}

std::string Driver::editorHeading() const
{
    // The result is null when the sheet has no such label, and the heading is then empty.
    const auto* label =
        engine::gui::find<engine::gui::TextWidget>(application_->javaSide().editor().sheet().root(), "titleLabel");
    return label ? label->text() : "";
}

void Driver::enterText(std::string text)
{
    ASSERT_TRUE(waitUntil([this] { return isEditing(); }, kOpeningSeconds)) << "The editor did not open";
    // type() steps a frame, so the editor has been sent the text before its button is tapped.
    type(std::move(text));
    tapButton(*this, application_->javaSide().editor().sheet(), "doneButton");
}

void Driver::cancelText()
{
    tapButton(*this, application_->javaSide().editor().sheet(), "cancelButton");
}

bool Driver::showsStore() const
{
    return application_->javaSide().store().sheet().isOpen();
}

void Driver::confirmPurchase()
{
    tapButton(*this, application_->javaSide().store().sheet(), "buyButton");
}

void Driver::cancelPurchase()
{
    tapButton(*this, application_->javaSide().store().sheet(), "cancelButton");
}

bool Driver::showsPage() const
{
    return application_->javaSide().webView().shown() != nullptr;
}

std::string Driver::pageText()
{
    // The frame comes before the view is looked up, because stepping may change which view or page
    // is shown and leave an earlier pointer stale.
    step();
    host::web::Viewport* view = application_->javaSide().webView().shown();
    const host::web::Page* page = view ? view->browser().page() : nullptr;
    return page ? page->text() : "";
}

std::vector<std::string> Driver::pageLinks()
{
    step();
    host::web::Viewport* view = application_->javaSide().webView().shown();
    std::vector<std::string> references;
    if (const host::web::Page* page = view ? view->browser().page() : nullptr) {
        for (const host::web::Page::Link& link : page->links())
            references.push_back(link.reference);
    }
    return references;
}

void Driver::tapLink(std::string_view part)
{
    using Link = host::web::Page::Link;
    // A text that is not empty proves that both the view and its page exist, which the unchecked
    // dereferences below rely on. No frame may pass between this call and them.
    const std::string text = pageText();
    ASSERT_FALSE(text.empty()) << "No page is shown";
    host::web::Viewport& view = *application_->javaSide().webView().shown();
    const std::vector<Link>& links = view.browser().page()->links();
    // An exact match wins over a partial one, whatever the order. With the links "Newsletter" and
    // "News", asking for "News" finds the second, while "ews" finds the first.
    auto link = std::ranges::find(links, part, &Link::text);
    if (link == links.end())
        link = std::ranges::find_if(links, [&](const Link& each) { return each.text.find(part) != std::string::npos; });
    ASSERT_TRUE(link != links.end() && !link->places.empty()) << "No link reads \"" << part << "\" in:\n" << text;

    const engine::Rect place = link->places.front();
    // Judged by the centre, since that is where the tap lands; a link whose edge alone is visible
    // still gets scrolled.
    const bool inSight = view.frame().contains(view.toScreen(place).centre());
    // A link in sight keeps the present offset. Otherwise its centre goes to the middle of the
    // frame: a centre at 900 in a frame 400 high asks for 700.
    view.scrollTo(inSight ? view.scrolled() : place.centre().y - view.frame().height / 2);
    // Converted to the screen afresh, because the scroll may have moved the link.
    tap(view.toScreen(place).centre());
    step(kDeliveryFrames);
}

} // namespace test

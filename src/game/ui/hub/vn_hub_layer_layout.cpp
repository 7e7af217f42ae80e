// Header, placement, tabs and lists.

#include "engine/gui/list_view.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <cstdlib>

namespace velorn {
namespace {

/// Between the status bar and the header.
constexpr float kHeaderGap = 5;
// Name of the badge widget inside a tab. setupGeneralTab() and setupTreasureTab() hide it, and
// setVisibleExclamationMark() shows or hides it later.
constexpr std::string_view kTabBadge = "exc";

// Converts unscaled layout units to screen units. Widget sizes and the bar and header heights are
// unscaled, while the visible size is not, so the placement methods multiply the former by this
// before mixing them.
float fit()
{
    return VnDevice::getScreenScaleWidthFit();
}

// Tabs are found by name, Button_1, Button_2 and so on. A missing one gives null, which
// setupGeneralTab() takes as the end of the row and setupTreasureTab() as a tab to skip.
Widget* findTab(const engine::Node* layout, int number)
{
    return gui::findOptional(layout, formatText("Button_%d", number));
}

} // namespace

VnUILayer* VnHubLayer::addHeader(std::string_view layout, std::string_view title, std::string_view contentLayout, int z)
{
    const auto onBack = [this](Widget* sender, gui::Event event) { backButtonEvent(sender, event); };
    VnUILayer* root = VnBaseSceneView::createBaseHeader(layout, title, onBack, contentLayout);
    if (root) {
        addChild(root, z);
        root->addTouchPriorityFromParent();
        deployAdjustEntryPanel(root->find("entryPanel"));
    }
    return root;
}

float VnHubLayer::getStatusHeaderOffset(bool withHeader) const
{
    const VnStatusSceneLayer* statusBar = getView() ? getView()->getStatusLayer() : nullptr;
    if (!statusBar)
        return 0;
    // Example without the shortcut bar: a visible height of 1000, a status bar of 80 and a fit of
    // 0.5 give 1000 - 80 * 0.5 = 960.
    const float taken = statusBar->getStatusHeight() + (withHeader ? kShortcutBarHeight : 0);
    return VnDevice::getVisibleSize().height - taken * fit();
}

float VnHubLayer::getResizeContentHeight() const
{
    if (!getView() || !getView()->getStatusLayer())
        return 0;
    return getStatusHeaderOffset(true) - kHeaderHeight * fit();
}

// Here `amount` is in screen units, because it is subtracted before the division by fit(). With a
// content height of 800, an amount of 100 and a fit of 0.5, the widget gets (800 - 100) / 0.5 =
// 1400 unscaled units.
void VnHubLayer::resizeScreenAdjust(Widget* widget, float amount) const
{
    if (widget)
        widget->setSize({widget->size().width, (getResizeContentHeight() - amount) / fit()});
}

void VnHubLayer::deployAdjustEntryPanel(Widget* widget) const
{
    if (!widget)
        return;
    VnSnapTool::adjustScreen(widget);
    // The x position is scaled from its present value, so a second call on the same widget would
    // scale it again. The y position is worked out afresh: the widget's scaled height and the gap
    // below the bars.
    widget->setPosition(
        {widget->position().x * fit(), getStatusHeaderOffset(true) - (widget->size().height + kHeaderGap) * fit()});
}

void VnHubLayer::deployAdjustContentPanel(Widget* widget, Place place) const
{
    if (!widget)
        return;
    VnSnapTool::adjustScreen(widget);
    // The height left over once the widget is scaled. With a content height of 800, a widget of
    // 600 and a fit of 0.5, room is 500: Top gives y 500, Bottom 0 and the remaining case 250.
    const float room = getResizeContentHeight() - widget->size().height * fit();
    widget->setY(place == Place::Top ? room : place == Place::Bottom ? 0 : room / 2);
}

void VnHubLayer::setupGeneralTab(engine::Node* layout, int currentTab)
{
    // Stops at the first missing number, so the buttons have to be numbered from 1 without a gap.
    // The number becomes the tag that ties a tab to the list with the same tag.
    for (int number = 1; Widget* tab = findTab(layout, number); ++number) {
        tab->setTag(number);
        tab->setTouchListener([this](Widget* sender, gui::Event event) { tabButtonEvent(sender, event); });
        hideWidget(tab, kTabBadge);
        if (number == currentTab)
            setUsable(tab, {}, false);
        tabs_.emplace_back(tab);
    }
}

void VnHubLayer::tabButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender)
        return;
    // Tabs are matched by tag, not by address, so the sender need not be in tabs_ itself. The
    // chosen tab becomes unusable, as the current one did in setupGeneralTab(), and the others
    // usable again.
    for (Widget* tab : tabs_) {
        const bool chosen = tab->tag() == sender->tag();
        setUsable(tab, {}, !chosen);
        if (chosen)
            setCurrentListView(tab->tag());
    }
}

void VnHubLayer::setVisibleExclamationMark(int tag, bool visible)
{
    // Tags in tabs_ count up from 1, so one above the number of tabs can't match. ssize() keeps
    // the comparison signed.
    if (std::ssize(tabs_) < tag)
        return;
    for (Widget* tab : tabs_) {
        if (tab->tag() == tag)
            showWidget(tab, kTabBadge, visible);
    }
}

void VnHubLayer::setupTreasureTab(VnUILayer* root, float offset)
{
    Widget* strip = root ? VnWidgetFactory::createTreasureTab() : nullptr;
    if (!strip)
        return;
    deployAdjustEntryPanel(strip);

    const VnFllowEntity& flags = selections();
    // The order is that of the buttons: the first entry belongs to Button_1. The fourth tab stands
    // for two kinds of news, and either one keeps its badge.
    const bool hasNews[] = {
        flags.needsUpdate(NeedUpdateKind::NewArtifacts),
        flags.needsUpdate(NeedUpdateKind::NewVehicles),
        flags.needsUpdate(NeedUpdateKind::NewLithographs),
        flags.needsUpdate(NeedUpdateKind::MonsterCollection) || flags.needsUpdate(NeedUpdateKind::UnitList),
    };
    int number = 0;
    for (const bool isNew : hasNews) {
        // The number goes up even when the button is missing, so the later flags stay with their
        // own tabs. These tabs are not added to tabs_.
        if (Widget* tab = findTab(strip, ++number)) {
            tab->setTag(number);
            tab->setTouchListener([this](Widget* sender, gui::Event event) { tabButtonEvent(sender, event); });
            // The layout shows the badge; only a tab with nothing new loses it.
            if (!isNew)
                hideWidget(tab, kTabBadge);
        }
    }
    // Must follow deployAdjustEntryPanel(), whose y it lowers by `offset` and whose x it replaces.
    // The offset is not scaled, so it is in screen units.
    strip->setPosition({0, strip->position().y - offset});
    root->addWidget(strip);
}

void VnHubLayer::adoptListView(gui::ListView& list, int tag)
{
    list.setScrollListener([this](Widget* sender, gui::Event event) { onSlideScrollView(sender, event); });
    // With kKeepTag the list keeps the tag it already has, for instance one from its layout.
    if (tag != kKeepTag)
        list.setTag(tag);
    listViews_.emplace_back(&list);
}

void VnHubLayer::setupListView(gui::ListView* list, float margin, int tag)
{
    if (!list)
        return;
    list->setItemMargin(margin);
    adoptListView(*list, tag);
    // A list passed in becomes the current one even if another was set before; the overload that
    // makes its own list only does so when there is none.
    currentListView_ = list;
}

gui::ListView* VnHubLayer::setupListView(float height, engine::ScrollDirection direction, gui::Gravity gravity, int tag)
{
    auto* list = engine::make<gui::ListView>();
    list->setTouchEnabled(true);
    list->setSize({VnDevice::FIXED_WIDTH, height});
    list->setDirection(direction);
    list->setItemGravity(gravity);
    adoptListView(*list, tag);
    if (!currentListView_)
        currentListView_ = list;
    // The new list has not been added to a parent here.
    return list;
}

void VnHubLayer::setCurrentListView(int tag)
{
    for (gui::ListView* list : listViews_) {
        const bool chosen = list->tag() == tag;
        // The other lists stay in the tree, moved aside by a full width. If no tag matches, all
        // are moved aside and currentListView_ stays as it was.
        list->setPosition({chosen ? 0 : VnDevice::FIXED_WIDTH, 0});
        if (chosen) {
            // Set before the jump, so that a scroll event from it passes the sender check in
            // onSlideScrollView().
            currentListView_ = list;
            list->jumpToTop();
        }
    }
}

gui::ListView* VnHubLayer::currentListView() const
{
    return currentListView_;
}

VnSlider* VnHubLayer::slider() const
{
    return slider_;
}

void VnHubLayer::setupSlider(engine::Node* root)
{
    // The slider takes its height and place from the current list, so a list has to be set up
    // first.
    if (!root || !currentListView_)
        return;
    const engine::Size list = currentListView_->size();
    slider_ = createListSlider(list.height);
    slider_->setPosition({list.width - slider_->getSizeReverce().width, list.height / 2});
    slider_->setPercentListener([this](Widget* sender, gui::Event event) { onSliderBar(sender, event); });
    root->addChild(slider_);
}

void VnHubLayer::onSliderBar(Widget* sender, gui::Event /*event*/)
{
    if (const auto* moved = dynamic_cast<gui::Slider*>(sender); moved && currentListView_)
        scrollToSlider(*currentListView_, *moved);
}

void VnHubLayer::onSlideScrollView(Widget* sender, gui::Event event)
{
    // A list that was put aside may still be coasting.
    if (event != gui::Event::Scrolling || !slider_ || sender != currentListView_.get())
        return;
    // A list that fits its view has no range to divide by; the slider is hidden then anyway.
    const float range = currentListView_->innerSize().height - currentListView_->size().height;
    // An offset of -range gives 0 and an offset of 0 gives 100. With an inner height of 1000 and a
    // view of 600, range is 400, and an offset of -100 gives 100 - 25 = 75.
    if (range != 0)
        slider_->setPercent(100 - std::abs(static_cast<int>(-currentListView_->offset().y / range * 100)));
}

void VnHubLayer::changeInvisibleSlider()
{
    if (!slider_ || !currentListView_)
        return;
    // setCurrentListView() does not refresh this state. Equal heights count as not scrolling.
    const bool scrolls = currentListView_->innerSize().height > currentListView_->size().height;
    slider_->setEnabled(scrolls);
    if (scrolls)
        slider_->setPercent(0);
}

} // namespace velorn

// VnWidgetFactory: controls and small layouts.

#include "engine/action/actions.h"
#include "engine/gui/button.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/gui/slider.h"
#include "engine/render/nine_slice_sprite.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

// kButtonCentre and kButtonBorders cut this one picture in the same place, 6 from its edges, for
// two different classes. A change of picture or cut has to reach both, or sprites and buttons will
// stretch differently.
constexpr std::string_view kButtonPicture = "title/GUI/button.qvp";
constexpr engine::Rect kButtonCentre{6, 6, 91, 28};
constexpr gui::Margin kButtonBorders{6, 6, 6, 6};
constexpr float kButtonFontSize = 28;

constexpr float kBlinkFadeSeconds = 0.15f;
constexpr float kBlinkHoldSeconds = 0.25f;

// Switches an endless blink on or off. A null widget is ignored, so callers can pass the result of
// a lookup straight in.
void setBlinking(Widget* widget, bool on)
{
    using namespace engine::action;
    if (!widget)
        return;
    // Stops every action on the widget, not just the blink. Without this, a repeated call with on
    // set would stack a second endless loop on the first.
    widget->stopAllActions();
    widget->setVisible(on);
    if (on) {
        // One round lasts 0.15 + 0.25 + 0.15 + 0.25 = 0.8 seconds.
        widget->runAction(forever(sequence({fadeIn(kBlinkFadeSeconds), delay(kBlinkHoldSeconds),
                                            fadeOut(kBlinkFadeSeconds), delay(kBlinkHoldSeconds)})));
    }
}

} // namespace

engine::NineSliceSprite* VnWidgetFactory::create9Sprite(engine::Size size)
{
    auto* sprite = engine::NineSliceSprite::create(kButtonPicture, kButtonCentre);
    // A failed create is handed on as null, so callers have to check the result.
    if (sprite)
        sprite->setSize(size);
    return sprite;
}

gui::Button* VnWidgetFactory::createButton(engine::Size size, std::string_view title)
{
    auto* button = engine::make<gui::Button>();
    button->setPictures(kButtonPicture);
    button->setSlice(kButtonBorders);
    button->setSize(size);
    button->setTitleFontSize(kButtonFontSize);
    button->setTitle(title);
    return button;
}

gui::ScrollPanel* VnWidgetFactory::createVerticalScrollView(engine::Size size, engine::Size innerSize)
{
    auto* view = engine::make<gui::ScrollPanel>();
    view->setSize(size);
    // The inner size is the area that scrolls; size is the window onto it.
    view->setInnerSize(innerSize);
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setInertia(true);
    view->setBounces(true);
    return view;
}

Widget* VnWidgetFactory::createListScrollPanel(gui::Listener onScroll, std::function<void(int index)> onItem,
                                               gui::Listener onSlide)
{
    Widget* panel = gui::loadLayout("BaseLayout/ListScrollPanel.qvs");
    // List and slider are looked up separately, and a layout lacking one still yields a panel with
    // the other wired. Nothing here ties the two together: keeping them in step is left to the
    // listeners.
    if (auto* list = gui::find<gui::ListView>(panel, "ListPanel/ListView")) {
        list->setScrollListener(std::move(onScroll));
        list->setItemListener(std::move(onItem));
    }
    if (auto* slider = gui::find<gui::Slider>(panel, "ListPanel/Slider"))
        slider->setPercentListener(std::move(onSlide));
    return panel;
}

Widget* VnWidgetFactory::createItemInventoryCell()
{
    return gui::loadLayout("BaseLayout/ACQUIRED_ITEM_COLUMN.qvs");
}

Widget* VnWidgetFactory::createTreasureTab()
{
    return gui::loadLayout("BaseLayout/treasure_tab.qvs");
}

Widget* VnWidgetFactory::createShopTab()
{
    return gui::loadLayout("BaseLayout/shop_tab.qvs");
}

void VnWidgetFactory::setTutorialButonAnimation(Widget* widget, bool on, std::string_view name, bool withArrow)
{
    Widget* frame = gui::find(widget, name);
    setBlinking(frame, on);
    // The arrow is looked up inside the frame, not inside widget, and is touched only when both
    // flags are set.
    if (on && withArrow)
        setBlinking(gui::find(frame, "arrow"), true);
}

} // namespace velorn

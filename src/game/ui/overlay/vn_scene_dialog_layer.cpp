/*
 * Shows one modal dialog at a time over a scene and passes the player's answer to a command. The
 * functions that open a dialog clear the root, add the new widgets, bind the buttons and show the
 * layer through openUILayer(). A press comes back through callback(), which hides the layer, turns
 * the home button on again and looks the command up among the registered ones. Closing only hides
 * the widgets; they are removed when the next dialog opens or the root is replaced.
 */
#include "game/ui/overlay/vn_scene_dialog_layer.h"

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_animation.h"
#include "engine/gui/layout_reader.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kBackdropOpacity = 128;
/// That of the system's dialogs.
constexpr int kBackdropOverDialogOpacity = 204;
constexpr engine::Color kLockedTint{166, 166, 166};
constexpr int kAttentionWidgetZ = 100;
/// What a window keeps clear above a screen's widget.
constexpr float kWindowMargin = 40;

Widget* captioned(Widget* button, std::string_view text)
{
    if (!text.empty())
        VnWidgetFactory::setDialogButtonText(button, text);
    return button;
}

void lock(Widget* button)
{
    setTouchable(button, {}, false);
    setTint(button, {}, kLockedTint);
}

// Centres the widget across the window and makes room above it where needed. A widget 400 wide in
// a window of 600 gets x = 100. If its top is at 520 in a window 500 high, 520 + 40 - 500 = 60 is
// lacking: the window becomes 560 high and moves down by 30, half of the growth.
void putInWindow(Widget* window, Widget& widget)
{
    if (!window)
        return;
    window->addChild(&widget);
    const engine::Size room = window->size();
    widget.setX((room.width - widget.size().width) / 2);

    const float lacking = widget.bounds().top() + kWindowMargin - room.height;
    if (lacking > 0) {
        window->setSize({room.width, room.height + lacking});
        window->setY(window->position().y - lacking / 2);
    }
}

} // namespace

bool VnSceneDialogLayer::init()
{
    // The priority has to be set before resetUILayer(), which derives the root's from it: -50000
    // for the layer gives -50001 for the root, so the buttons are asked before the layer claims
    // the touch. The backdrop is added before the root, to lie beneath it.
    takeTouchesAt(overlay_priority::kDialog);
    backdrop_ = addBackdrop(kBackdropOpacity);
    resetUILayer();
    return true;
}

void VnSceneDialogLayer::openYesNoDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                                         Widget* widget, std::string_view yesText, std::string_view noText,
                                         bool tutorial)
{
    Widget* dialog = VnWidgetFactory::createSystemYesNoDialogWidget();
    openStandardDialog(dialog, title, message, widget);

    Widget* yes = captioned(gui::find(dialog, "yesButton"), yesText);
    Widget* no = captioned(gui::find(dialog, "noButton"), noText);
    bind(yes, command, &VnSceneDialogLayer::callbackOK);
    bind(no, command, &VnSceneDialogLayer::callbackNG);
    if (tutorial) {
        VnWidgetFactory::setTutorialButonAnimation(yes, true);
        lock(no);
    }
}

void VnSceneDialogLayer::openAttentionDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                                             Widget* widget, std::string_view buttonText, bool enabled)
{
    Widget* dialog = VnWidgetFactory::createSystemDialogWidget();
    // Raises the widget above the window's own parts, which it is about to join.
    if (widget)
        widget->setZOrder(kAttentionWidgetZ);
    openStandardDialog(dialog, title, message, widget);

    Widget* button = captioned(gui::find(dialog, "yesButton"), buttonText);
    // A disabled button gets no listener, so pressing it cannot close the dialog. The screen has
    // to do that itself, with closeUILayer().
    if (enabled)
        bind(button, command, &VnSceneDialogLayer::callbackOK);
    else
        lock(button);
}

void VnSceneDialogLayer::openStandardDialog(Widget* dialog, std::string_view title, std::string_view message,
                                            Widget* widget)
{
    cleanupDialog();
    if (!dialog)
        return;
    addWidget(VnSnapTool::snap(dialog, VnSnapTool::PLACE::Centre));
    showWidget(dialog, "titleBase", !widget && !title.empty());
    setText(dialog, "titleLabel", title);
    setText(dialog, "messageLabel", widget ? std::string_view() : message);
    if (widget)
        putInWindow(dialog->find("backPanel"), *widget);
    openUILayer();
}

void VnSceneDialogLayer::openItemDetailDialog(VnDialogCommand* command, int itemId)
{
    // The item master is loaded when the first item dialog opens, and kept for later ones.
    if (!items_) {
        items_ = &entity<VnItemEntity>();
        items_->load();
    }
    const VnItemEntity::Item item = items_->getItemMasterFromId(itemId);
    Widget* dialog = gui::loadLayout("BaseLayout/itemDetailDialog.qvs");
    setText(dialog, "messageLabel", message("GAME_MESS_0126", item.name, item.info));
    // The back button is bound as the OK button, so leaving the dialog runs the command's OK
    // handler.
    openDialogWithWidget(command, dialog, gui::find(dialog, "itemDialogBackButton"), nullptr);
}

void VnSceneDialogLayer::setDialogTitle(std::string_view text, int fontSize)
{
    setLabel("titleLabel", text, fontSize);
}

void VnSceneDialogLayer::setDialogMessage(std::string_view text, int fontSize)
{
    setLabel("messageLabel", text, fontSize);
}

void VnSceneDialogLayer::setLabel(std::string_view name, std::string_view text, int fontSize)
{
    // A screen's own layout may have no label of this name, in which case nothing changes.
    auto* label = root().findOptional<gui::Label>(name);
    if (!label)
        return;
    label->setText(text);
    if (fontSize != 0)
        label->setFontSize(static_cast<float>(fontSize));
}

void VnSceneDialogLayer::setDialogTitleColor(engine::Color color)
{
    setTint(getWidgetByName("titleLabel"), {}, color);
}

void VnSceneDialogLayer::setDialogMessageColor(engine::Color color)
{
    setTint(getWidgetByName("messageLabel"), {}, color);
}

void VnSceneDialogLayer::openDialogWithWidget(VnDialogCommand* command, Widget* widget, Widget* okButton,
                                              Widget* cancelButton)
{
    cleanupDialog();
    if (!widget)
        return;
    VnSnapTool::deployWithinScreen(widget, VnSnapTool::PLACE::Centre);
    addWidget(widget);
    bind(okButton, command, &VnSceneDialogLayer::callbackOK);
    bind(cancelButton, command, &VnSceneDialogLayer::callbackNG);
    // Registered together, so that holding one button disables the other and only one answer can
    // be given.
    addEnableWidget(okButton);
    addEnableWidget(cancelButton);
    openUILayer();
}

void VnSceneDialogLayer::openDialogWithWidgetOpen(VnDialogCommand* command, Widget* widget, std::string_view layout,
                                                  Widget* okButton, Widget* cancelButton)
{
    openDialogWithWidget(command, widget, okButton, cancelButton);
    if (widget)
        gui::LayoutAnimation::play(layout, "open");
}

// This opens a dialog just as openDialogWithWidgetOpen() does; only the animation differs.
void VnSceneDialogLayer::openDialogWithWidgetClose(VnDialogCommand* command, Widget* widget, std::string_view layout,
                                                   Widget* okButton, Widget* cancelButton)
{
    openDialogWithWidget(command, widget, okButton, cancelButton);
    if (widget)
        gui::LayoutAnimation::play(layout, "close");
}

void VnSceneDialogLayer::openMultiDialogWithWidget(VnDialogCommand* command, Widget* widget,
                                                   const std::vector<Widget*>& buttons, std::string_view layout)
{
    cleanupDialog();
    if (!widget)
        return;
    addWidget(widget);
    for (Widget* button : buttons) {
        bind(button, command, &VnSceneDialogLayer::callbackSelect);
        addEnableWidget(button);
    }
    openUILayer();
    if (!layout.empty())
        gui::LayoutAnimation::play(layout, "open");
}

void VnSceneDialogLayer::addEnableWidget(Widget* widget)
{
    // Leaving out null here is what lets changeEnableWidgets() use the entries unchecked. Each
    // entry also keeps its widget alive until the list is cleared.
    if (widget)
        activeWidgets_.emplace_back(widget);
}

void VnSceneDialogLayer::changeEnableWidgets(bool enabled)
{
    for (Widget* widget : activeWidgets_)
        widget->setTouchEnabled(enabled);
}

void VnSceneDialogLayer::bind(Widget* button, VnDialogCommand* command, Callback callback)
{
    // The member function is bound to this layer, leaving sender and event for the button to
    // supply. The command travels as the button's user object, and serves callback() only as a key
    // to search for.
    if (onTouch(button, {}, std::bind_front(callback, this)))
        button->setUserObject(command);
}

void VnSceneDialogLayer::callbackOK(Widget* sender, gui::Event event)
{
    if (VnDialogCommand* command = callback(sender, event))
        command->execOK();
}

void VnSceneDialogLayer::callbackNG(Widget* sender, gui::Event event)
{
    if (VnDialogCommand* command = callback(sender, event))
        command->execNG();
}

void VnSceneDialogLayer::callbackSelect(Widget* sender, gui::Event event)
{
    // The sender is still there to be passed on, because callback() hides the dialog without
    // removing its widgets.
    if (VnDialogCommand* command = callback(sender, event))
        command->execSelect(sender);
}

VnDialogCommand* VnSceneDialogLayer::callback(Widget* sender, gui::Event event)
{
    // A press disables the registered widgets and a cancelled one enables them again. A completed
    // press leaves them disabled, since the dialog is closing.
    if (event == gui::Event::Began || event == gui::Event::Cancelled)
        changeEnableWidgets(event == gui::Event::Cancelled);
    if (event != gui::Event::Ended || !dynamic_cast<gui::Button*>(sender))
        return nullptr;

    // Closed before the command runs, which may well open the next dialog.
    sender->setTouchEnabled(false);
    setVisible(false);
    setHomeButtonEnabled(true);
    // Finds nothing for a command that was never registered or has been unregistered since; the
    // callers then run no handler.
    return commands_.find(sender->userObject());
}

VnUILayer* VnSceneDialogLayer::openUILayer()
{
    // Chosen anew at each opening, because the windows behind come and go between dialogs.
    backdrop_->setOpacity(coversDialog() ? kBackdropOverDialogOpacity : kBackdropOpacity);
    // The root must be visible before the layer is: setVisible() lets the root take touches only
    // if both are, so in the other order a root hidden by closeUILayer() would stay deaf.
    root().setVisible(true);
    setVisible(true);
    setHomeButtonEnabled(false);
    return &root();
}

void VnSceneDialogLayer::closeUILayer(bool homeButtonEnabled)
{
    root().setVisible(false);
    setVisible(false);
    setHomeButtonEnabled(homeButtonEnabled);
}

void VnSceneDialogLayer::addWidget(Widget* widget)
{
    root().addWidget(widget);
}

Widget* VnSceneDialogLayer::getWidgetByName(std::string_view name) const
{
    return root().findOptional(name);
}

Widget* VnSceneDialogLayer::getWidgetByTag(int tag) const
{
    return root().widgetByTag(tag);
}

void VnSceneDialogLayer::cleanupDialog()
{
    // Cleared with the widgets, so that a later press does not switch touches on widgets of a
    // former dialog.
    activeWidgets_.clear();
    root().removeAllWidgets();
}

void VnSceneDialogLayer::resetUILayer()
{
    activeWidgets_.clear();
    makeRoot(getTouchPriority() - 1);
}

void VnSceneDialogLayer::addDialogBehind(Widget* window)
{
    if (window)
        dialogsBehind_.emplace_back(window);
}

int VnSceneDialogLayer::backdropOpacity() const
{
    return backdrop_->opacity();
}

bool VnSceneDialogLayer::coversDialog()
{
    // Until a dialog opens, the references keep windows alive that have left the scene. A window
    // that is not yet running at that moment is dropped as well, so it has to be in the scene
    // before a dialog opens over it.
    std::erase_if(dialogsBehind_, [](const engine::Ref<Widget>& window) { return !window->isRunning(); });
    return std::ranges::any_of(dialogsBehind_,
                               [](const engine::Ref<Widget>& window) { return window->isVisibleInTree(); });
}

void VnSceneDialogLayer::setHomeButtonEnabled(bool enabled)
{
    if (auto* statusBar = getView() ? getView()->getStatusLayer() : nullptr)
        statusBar->setHomeButonEnabled(enabled);
}

} // namespace velorn

#pragma once

#include "game/ui/overlay/command_registry.h"
#include "game/ui/overlay/vn_overlay_layer.h"
#include "game/ui/widgets.h"

namespace velorn {

class VnItemEntity;

/// A scene's modal dialogs, one at a time. Screens mostly reach it through their view.
///
/// Any button closes the dialog. The answer goes to a command only while that is registered here, so a screen that has
/// left hears nothing; a dialog that merely informs needs no command. The status bar's home button is off meanwhile.
class VnSceneDialogLayer : public VnOverlayLayer {
public:
    void registerCommand(VnDialogCommand* command) { commands_.add(command); }
    void unregisterCommand(VnDialogCommand* command) { commands_.remove(command); }

    // The standard dialogs. An empty title hides the title's plate, and an empty button text keeps the layout's.
    //
    // A `widget` takes the place of title and message. It is centred across the window, "backPanel", at the y that it
    // comes with; the buttons need the lowest 148 points. The window grows when the widget reaches past its top.

    /// In the tutorial, yes blinks and no cannot be pressed.
    void openYesNoDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                         Widget* widget = nullptr, std::string_view yesText = {}, std::string_view noText = {},
                         bool tutorial = false);
    void openAttentionDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                             Widget* widget = nullptr, std::string_view buttonText = {}, bool enabled = true);
    void openItemDetailDialog(VnDialogCommand* command, int itemId);

    /// These change the open dialog. A font size of 0 keeps the layout's.
    void setDialogTitle(std::string_view text, int fontSize = 0);
    void setDialogMessage(std::string_view text, int fontSize = 0);
    void setDialogTitleColor(engine::Color color);
    void setDialogMessageColor(engine::Color color);

    // A screen's own layout as a dialog.

    /// Centres the widget. Either button may be none.
    void openDialogWithWidget(VnDialogCommand* command, Widget* widget, Widget* okButton, Widget* cancelButton);
    /// The same, and plays the animation "open" or "close" of the layout file.
    void openDialogWithWidgetOpen(VnDialogCommand* command, Widget* widget, std::string_view layout, Widget* okButton,
                                  Widget* cancelButton);
    void openDialogWithWidgetClose(VnDialogCommand* command, Widget* widget, std::string_view layout, Widget* okButton,
                                   Widget* cancelButton);
    /// Leaves the widget where it is. The command's select handler gets the button that was pressed.
    void openMultiDialogWithWidget(VnDialogCommand* command, Widget* widget, const std::vector<Widget*>& buttons,
                                   std::string_view layout = {});

    /// Adds to the widgets that take no touches while a button of the open dialog is held.
    void addEnableWidget(Widget* widget);
    void changeEnableWidgets(bool enabled);

    /// The buttons' listeners, for a screen that puts one of its own before them.
    void callbackOK(Widget* sender, gui::Event event);
    void callbackNG(Widget* sender, gui::Event event);
    void callbackSelect(Widget* sender, gui::Event event);

    // The bare GUI root, for a screen that runs its own panels above the backdrop.

    VnUILayer* openUILayer();
    void closeUILayer(bool homeButtonEnabled);
    void addWidget(Widget* widget);
    /// None, and no miss, when there is no such widget.
    Widget* getWidgetByName(std::string_view name) const;
    Widget* getWidgetByTag(int tag) const;
    /// Removes the widgets; resetUILayer() replaces the root itself.
    void cleanupDialog();
    void resetUILayer();

    void setHomeButtonEnabled(bool enabled);

    /// A screen's own window, over which a dialog may open. While it shows, a dialog darkens it as deeply as the
    /// system's dialogs darken what they cover, so that the window's title does not seem to head the dialog. It is
    /// forgotten once it has left the scene.
    void addDialogBehind(Widget* window);
    /// The darkness of the backdrop, to 255.
    int backdropOpacity() const;

protected:
    bool init() override;

private:
    using Callback = void (VnSceneDialogLayer::*)(Widget* sender, gui::Event event);

    void openStandardDialog(Widget* dialog, std::string_view title, std::string_view message, Widget* widget);
    void bind(Widget* button, VnDialogCommand* command, Callback callback);
    /// Follows a press. Once it has closed the dialog, answers the command to run.
    VnDialogCommand* callback(Widget* sender, gui::Event event);
    void setLabel(std::string_view name, std::string_view text, int fontSize);

    bool coversDialog();

    CommandRegistry commands_;
    std::vector<engine::Ref<Widget>> activeWidgets_;
    std::vector<engine::Ref<Widget>> dialogsBehind_;
    engine::Node* backdrop_ = nullptr;
    VnItemEntity* items_ = nullptr;
};

} // namespace velorn

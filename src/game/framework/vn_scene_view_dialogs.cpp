// VnSceneView: what it passes on to its dialog overlay.

#include "game/framework/vn_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"

namespace velorn {

// The overlay is looked up on each call, here and in the forwarding methods below, so a dialog
// layer registered later serves calls from then on. A call made before that is dropped and not
// replayed, and its command reaches nobody. The view itself keeps no reference to a command passed
// through here.
void VnSceneView::registerCommand(VnDialogCommand* command)
{
    if (auto* dialog = getDialogLayer())
        dialog->registerCommand(command);
}

void VnSceneView::unregisterCommand(VnDialogCommand* command)
{
    if (auto* dialog = getDialogLayer())
        dialog->unregisterCommand(command);
}

// The overlay takes the command first and the item second, the reverse of this method's
// parameters.
void VnSceneView::openItemDetailDialog(int itemId, VnDialogCommand* command)
{
    if (auto* dialog = getDialogLayer()) {
        dialog->openItemDetailDialog(command, itemId);
        // This comes after the opening call because it changes the title of the dialog that the
        // call has just set up.
        dialog->setDialogTitle(message("GAME_WORD_ITEM_DETAILS"), 0);
    }
}

void VnSceneView::openAttentionDialog(std::string_view message, VnDialogCommand* command, Widget* widget,
                                      std::string_view buttonText, bool enabled)
{
    // Six arguments fit only the overload with a title, so this forwards to it with an empty title
    // and does not call itself.
    openAttentionDialog({}, message, command, widget, buttonText, enabled);
}

void VnSceneView::openAttentionDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                                      Widget* widget, std::string_view buttonText, bool enabled)
{
    if (auto* dialog = getDialogLayer())
        dialog->openAttentionDialog(title, message, command, widget, buttonText, enabled);
}

void VnSceneView::openYesNoDialog(std::string_view message, VnDialogCommand* command, Widget* widget,
                                  std::string_view yesText, std::string_view noText, bool tutorial)
{
    // The seventh argument selects the overload with a title; the form without one takes six at
    // most. Both forms thus share a single lookup of the overlay.
    openYesNoDialog({}, message, command, widget, yesText, noText, tutorial);
}

void VnSceneView::openYesNoDialog(std::string_view title, std::string_view message, VnDialogCommand* command,
                                  Widget* widget, std::string_view yesText, std::string_view noText, bool tutorial)
{
    if (auto* dialog = getDialogLayer())
        dialog->openYesNoDialog(title, message, command, widget, yesText, noText, tutorial);
}

void VnSceneView::openDialogWithWidget(VnDialogCommand* command, Widget* widget, Widget* okButton, Widget* cancelButton)
{
    if (auto* dialog = getDialogLayer())
        dialog->openDialogWithWidget(command, widget, okButton, cancelButton);
}

void VnSceneView::openDialogWithWidgetOpen(VnDialogCommand* command, Widget* widget, std::string_view layout,
                                           Widget* okButton, Widget* cancelButton)
{
    if (auto* dialog = getDialogLayer())
        dialog->openDialogWithWidgetOpen(command, widget, layout, okButton, cancelButton);
}

void VnSceneView::openDialogWithWidgetClose(VnDialogCommand* command, Widget* widget, std::string_view layout,
                                            Widget* okButton, Widget* cancelButton)
{
    if (auto* dialog = getDialogLayer())
        dialog->openDialogWithWidgetClose(command, widget, layout, okButton, cancelButton);
}

// The colour goes straight to the overlay and is not stored in the view, so setting it before the
// dialog layer is registered has no effect on a later dialog.
void VnSceneView::setDialogTitleColor(engine::Color color)
{
    if (auto* dialog = getDialogLayer())
        dialog->setDialogTitleColor(color);
}

void VnSceneView::setDialogMessageColor(engine::Color color)
{
    if (auto* dialog = getDialogLayer())
        dialog->setDialogMessageColor(color);
}

// A fontSize of 0, the default, is handed on as it is; this method puts no size of its own in its
// place.
void VnSceneView::setDialogTitle(std::string_view text, int fontSize)
{
    if (auto* dialog = getDialogLayer())
        dialog->setDialogTitle(text, fontSize);
}

void VnSceneView::setDialogMessage(std::string_view text, int fontSize)
{
    if (auto* dialog = getDialogLayer())
        dialog->setDialogMessage(text, fontSize);
}

} // namespace velorn

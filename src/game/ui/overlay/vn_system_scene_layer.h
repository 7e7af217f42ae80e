#pragma once

#include "game/ui/overlay/command_registry.h"
#include "game/ui/overlay/vn_overlay_layer.h"
#include "game/ui/widgets.h"

namespace velorn {

/// The dialogs that the system itself raises, above everything else. Each takes the place of the one before.
class VnSystemSceneLayer : public VnOverlayLayer {
public:
    void registerCommand(VnDialogCommand* command) { commands_.add(command); }
    void unregisterCommand(VnDialogCommand* command) { commands_.remove(command); }

    // These leave the scene. Every answer of the server may ask for one, so none opens twice: the day change and the
    // maintenance not until a dialog has been closed, even when another took their place; the new data never again
    // in this scene.

    /// Leads to the title scene, and so does not open there.
    void openDayDialog(std::string_view title, std::string_view text);
    void openNewDataDialog(std::string_view title, std::string_view text);
    void openMaintenanceDialog(std::string_view title, std::string_view text);

    /// Its button sends the scene's failed requests again.
    void openRetryDialog(std::string_view title, std::string_view text, std::string_view buttonText);
    /// An empty title hides the title's plate. Without a command the button only closes the dialog.
    void openDialog(std::string_view title, std::string_view text, std::string_view buttonText,
                    VnDialogCommand* command = nullptr);
    /// The title's plate stays, even with an empty title.
    void openDialog(std::string_view title, std::string_view text, std::string_view yesText, std::string_view noText,
                    VnDialogCommand* command);

    /// Whether a dialog is open and not yet answered.
    bool hasDialog() const { return waiting_; }
    void cleanupDialog();
    void closeDialog();

protected:
    bool init() override;

private:
    /// Puts the dialog in place of the one before, with its texts; show() follows once its buttons are set.
    bool fill(Widget* dialog, std::string_view title, std::string_view text);
    void show();
    void openToLeave(bool& mark, std::string_view title, std::string_view text, std::string_view buttonKey,
                     void (*leave)());
    void setButton(std::string_view name, std::string_view text, std::function<void()> action);
    void retryDialog();
    // A command's answer only hides the overlay: the dialog stays behind it until the next one opens.
    void onTouchEvent_yes(VnDialogCommand* command);
    void onTouchEvent_no(VnDialogCommand* command);

    CommandRegistry commands_;
    bool dayOpen_ = false;
    bool newDataOpened_ = false;
    bool maintenanceOpen_ = false;
    bool waiting_ = false;
};

} // namespace velorn

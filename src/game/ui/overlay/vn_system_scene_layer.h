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

    // These leave the scene. Every answer of the server may ask for one, so none replaces its like.

    /// Leads to the title scene, and so does not open there.
    void openDayDialog(std::string_view title, std::string_view text);
    void openNewDataDialog(std::string_view title, std::string_view text);
    void openMaintenanceDialog(std::string_view title, std::string_view text);

    /// Its button sends the scene's failed requests again.
    void openRetryDialog(std::string_view title, std::string_view text, std::string_view buttonText);
    /// An empty title hides the title's plate.
    void openDialog(std::string_view title, std::string_view text, std::string_view buttonText,
                    VnDialogCommand* command = nullptr);
    void openDialog(std::string_view title, std::string_view text, std::string_view yesText, std::string_view noText,
                    VnDialogCommand* command);

    bool hasDialog() const;
    void cleanupDialog();
    void closeDialog();

protected:
    bool init() override;

private:
    enum class Kind { Other, Day, NewData, Maintenance };

    void open(Kind kind, Widget* dialog, std::string_view title, std::string_view text);
    void openToLeave(Kind kind, std::string_view title, std::string_view text, std::string_view buttonKey,
                     void (*leave)());
    void setButton(std::string_view name, std::string_view text, std::function<void()> action);
    std::function<void()> answer(VnDialogCommand* command, void (VnDialogCommand::*exec)());
    void retryDialog();

    CommandRegistry commands_;
    Kind shown_ = Kind::Other;
};

} // namespace velorn

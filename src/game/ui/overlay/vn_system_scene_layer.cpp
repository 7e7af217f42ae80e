/*
 * Shows one system dialog at a time over a dimmed backdrop. Each open method goes through the same
 * steps: fill() empties the root and puts the new dialog in, setButton() wires the answers, and
 * show() makes the layer visible and sets waiting_. The dialogs that leave the scene also set a
 * mark that keeps them from opening again. Answers for a command go through commands_, so a
 * command that has been unregistered meanwhile is not run.
 */
#include "game/ui/overlay/vn_system_scene_layer.h"

#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/maintenance/vn_maintenance_scene_controller.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr int kBackdropOpacity = 204;
constexpr int kButtonFontSize = 30;

void backToTitle()
{
    VnSceneManager::getInstance().changeScene<VnTitleSceneController>();
}

void backToMaintenance()
{
    VnSceneManager::getInstance().changeScene<VnMaintenanceSceneController>();
}

} // namespace

bool VnSystemSceneLayer::init()
{
    takeTouchesAt(overlay_priority::kSystem);
    addBackdrop(kBackdropOpacity);
    // One below the layer's own priority, so that the dialog's buttons and the layer behind them
    // do not share a value.
    makeRoot(overlay_priority::kSystem - 1);
    return true;
}

void VnSystemSceneLayer::openDayDialog(std::string_view title, std::string_view text)
{
    if (!dayOpen_ && !VnSceneManager::getInstance().isNowTitleController())
        openToLeave(dayOpen_, title, text, "GAME_WORD_TO_TITLE", backToTitle);
}

void VnSystemSceneLayer::openNewDataDialog(std::string_view title, std::string_view text)
{
    if (!newDataOpened_)
        openToLeave(newDataOpened_, title, text, "GAME_WORD_TO_TITLE", backToTitle);
}

void VnSystemSceneLayer::openMaintenanceDialog(std::string_view title, std::string_view text)
{
    if (!maintenanceOpen_)
        openToLeave(maintenanceOpen_, title, text, "GAME_WORD_MAINTENANCE_INFORMATION", backToMaintenance);
}

void VnSystemSceneLayer::openRetryDialog(std::string_view title, std::string_view text, std::string_view buttonText)
{
    if (!fill(VnWidgetFactory::createSystemDialogWidget(), title, text))
        return;
    setButton("yesButton", buttonText, [this] { retryDialog(); });
    show();
}

void VnSystemSceneLayer::openDialog(std::string_view title, std::string_view text, std::string_view buttonText,
                                    VnDialogCommand* command)
{
    if (!fill(VnWidgetFactory::createSystemDialogWidget(), title, text))
        return;
    if (title.empty())
        hideWidget(&root(), "titleBase");
    // The button holds a reference to the command, so the pointer stays valid for the lookup in
    // commands_ even if its owner has let go of it.
    if (command)
        setButton("yesButton", buttonText, [this, held = engine::Ref(command)] { onTouchEvent_yes(held.get()); });
    else
        setButton("yesButton", buttonText, [this] { closeDialog(); });
    show();
}

void VnSystemSceneLayer::openDialog(std::string_view title, std::string_view text, std::string_view yesText,
                                    std::string_view noText, VnDialogCommand* command)
{
    if (!fill(VnWidgetFactory::createSystemYesNoDialogWidget(), title, text))
        return;
    const engine::Ref<VnDialogCommand> held(command);
    setButton("yesButton", yesText, [this, held] { onTouchEvent_yes(held.get()); });
    setButton("noButton", noText, [this, held] { onTouchEvent_no(held.get()); });
    show();
}

void VnSystemSceneLayer::cleanupDialog()
{
    root().removeAllWidgets();
}

void VnSystemSceneLayer::closeDialog()
{
    cleanupDialog();
    // The new data is told once in a scene, however it was answered.
    dayOpen_ = false;
    maintenanceOpen_ = false;
    waiting_ = false;
    setVisible(false);
}

bool VnSystemSceneLayer::fill(Widget* dialog, std::string_view title, std::string_view text)
{
    // The old dialog goes first, so it is gone even when the new one fails to load.
    cleanupDialog();
    if (!dialog) {
        // A dialog that did not load would leave a dim with no way out.
        waiting_ = false;
        setVisible(false);
        return false;
    }
    root().addWidget(VnSnapTool::snap(dialog, VnSnapTool::PLACE::Centre));
    setText(dialog, "messageLabel", text);
    setText(dialog, "titleLabel", title);
    return true;
}

void VnSystemSceneLayer::show()
{
    waiting_ = true;
    setVisible(true);
}

void VnSystemSceneLayer::openToLeave(bool& mark, std::string_view title, std::string_view text,
                                     std::string_view buttonKey, void (*leave)())
{
    if (!fill(VnWidgetFactory::createSystemDialogWidget(), title, text))
        return;
    // The mark is set only once the dialog is in place, so one that failed to load can be asked
    // for again.
    mark = true;
    // The button calls leave alone, without closeDialog(), so the dialog stays up and its mark
    // stays set while the scene changes.
    setButton("yesButton", message(buttonKey), leave);
    show();
}

void VnSystemSceneLayer::setButton(std::string_view name, std::string_view text, std::function<void()> action)
{
    // onRelease hands back the button it has wired, which then gets its text.
    VnWidgetFactory::setDialogButtonText(onRelease(&root(), name, std::move(action)), text, kButtonFontSize);
}

void VnSystemSceneLayer::retryDialog()
{
    // Closing comes first: if sending again raised a new dialog at once, a later close would take
    // that one away.
    closeDialog();
    getView()->sendStackErrorHttpRequest();
}

void VnSystemSceneLayer::onTouchEvent_yes(VnDialogCommand* command)
{
    if (!command)
        return;
    // The dialog is put away before the command runs, so a dialog that execOK() opens stays
    // visible and counts as waiting. The marks of the leaving dialogs are not touched here.
    waiting_ = false;
    setVisible(false);
    if (VnDialogCommand* registered = commands_.find(command))
        registered->execOK();
}

void VnSystemSceneLayer::onTouchEvent_no(VnDialogCommand* command)
{
    if (!command)
        return;
    // As with yes, the state is settled before execNG() runs, which may open the next dialog.
    waiting_ = false;
    setVisible(false);
    if (VnDialogCommand* registered = commands_.find(command))
        registered->execNG();
}

} // namespace velorn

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
    makeRoot(overlay_priority::kSystem - 1);
    return true;
}

void VnSystemSceneLayer::openDayDialog(std::string_view title, std::string_view text)
{
    if (!VnSceneManager::getInstance().isNowTitleController())
        openToLeave(Kind::Day, title, text, "GAME_WORD_TO_TITLE", backToTitle);
}

void VnSystemSceneLayer::openNewDataDialog(std::string_view title, std::string_view text)
{
    openToLeave(Kind::NewData, title, text, "GAME_WORD_TO_TITLE", backToTitle);
}

void VnSystemSceneLayer::openMaintenanceDialog(std::string_view title, std::string_view text)
{
    openToLeave(Kind::Maintenance, title, text, "GAME_WORD_MAINTENANCE_INFORMATION", backToMaintenance);
}

void VnSystemSceneLayer::openRetryDialog(std::string_view title, std::string_view text, std::string_view buttonText)
{
    open(Kind::Other, VnWidgetFactory::createSystemDialogWidget(), title, text);
    setButton("yesButton", buttonText, [this] { retryDialog(); });
}

void VnSystemSceneLayer::openDialog(std::string_view title, std::string_view text, std::string_view buttonText,
                                    VnDialogCommand* command)
{
    open(Kind::Other, VnWidgetFactory::createSystemDialogWidget(), title, text);
    showWidget(&root(), "titleBase", !title.empty());
    setButton("yesButton", buttonText, answer(command, &VnDialogCommand::execOK));
}

void VnSystemSceneLayer::openDialog(std::string_view title, std::string_view text, std::string_view yesText,
                                    std::string_view noText, VnDialogCommand* command)
{
    open(Kind::Other, VnWidgetFactory::createSystemYesNoDialogWidget(), title, text);
    setButton("yesButton", yesText, answer(command, &VnDialogCommand::execOK));
    setButton("noButton", noText, answer(command, &VnDialogCommand::execNG));
}

bool VnSystemSceneLayer::hasDialog() const
{
    return !root().children().empty();
}

void VnSystemSceneLayer::cleanupDialog()
{
    root().removeAllWidgets();
    shown_ = Kind::Other;
}

void VnSystemSceneLayer::closeDialog()
{
    cleanupDialog();
    setVisible(false);
}

void VnSystemSceneLayer::open(Kind kind, Widget* dialog, std::string_view title, std::string_view text)
{
    cleanupDialog();
    shown_ = kind;
    root().addWidget(VnSnapTool::snap(dialog, VnSnapTool::PLACE::Centre));
    setText(dialog, "titleLabel", title);
    setText(dialog, "messageLabel", text);
    setVisible(dialog != nullptr);
}

void VnSystemSceneLayer::openToLeave(Kind kind, std::string_view title, std::string_view text,
                                     std::string_view buttonKey, void (*leave)())
{
    if (shown_ == kind && isVisible())
        return;
    open(kind, VnWidgetFactory::createSystemDialogWidget(), title, text);
    setButton("yesButton", message(buttonKey), leave);
}

void VnSystemSceneLayer::setButton(std::string_view name, std::string_view text, std::function<void()> action)
{
    VnWidgetFactory::setDialogButtonText(onRelease(&root(), name, std::move(action)), text, kButtonFontSize);
}

std::function<void()> VnSystemSceneLayer::answer(VnDialogCommand* command, void (VnDialogCommand::*exec)())
{
    return [this, command = engine::Ref<VnDialogCommand>(command), exec] {
        closeDialog();
        if (VnDialogCommand* registered = commands_.find(command.get()))
            (registered->*exec)();
    };
}

void VnSystemSceneLayer::retryDialog()
{
    closeDialog();
    getView()->sendStackErrorHttpRequest();
}

} // namespace velorn

#include "game/ui/vn_dialog_command.h"

namespace velorn {
namespace {

VnCommand::Handler ignoringSender(std::function<void()> action)
{
    if (!action)
        return {};
    return [action = std::move(action)](engine::Object* /*sender*/) { action(); };
}

} // namespace

VnDialogCommand* VnDialogCommand::create(engine::Object* listener, std::function<void()> onOk,
                                         std::function<void()> onNg)
{
    auto* command = engine::make<VnDialogCommand>();
    command->listener = listener;
    command->okHandler = ignoringSender(std::move(onOk));
    command->ngHandler = ignoringSender(std::move(onNg));
    return command;
}

void VnDialogCommand::run(const Handler& handler, engine::Object* sender)
{
    if (!listener || !handler)
        return;
    // A handler may unregister this command, or bind another handler in its own place.
    const engine::Ref<VnDialogCommand> keepAlive(this);
    const Handler running = handler;
    running(sender);
}

} // namespace velorn

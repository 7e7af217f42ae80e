#pragma once

#include "game/ui/vn_dialog_command.h"

#include <algorithm>
#include <vector>

namespace velorn {

/// The commands that a dialog overlay may run. It keeps them alive.
class CommandRegistry {
public:
    void add(VnDialogCommand* command)
    {
        if (command)
            commands_.emplace_back(command);
    }

    /// However often it was added.
    void remove(const VnDialogCommand* command)
    {
        std::erase_if(commands_, [command](const auto& entry) { return entry.get() == command; });
    }

    /// The command that a button carries as its user object, as long as it is registered.
    VnDialogCommand* find(const engine::Object* carried) const
    {
        const auto entry = std::find_if(commands_.begin(), commands_.end(),
                                        [carried](const auto& command) { return command.get() == carried; });
        return entry == commands_.end() ? nullptr : entry->get();
    }

private:
    std::vector<engine::Ref<VnDialogCommand>> commands_;
};

} // namespace velorn

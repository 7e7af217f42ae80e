/*
 * Looks a key up in the message table, and copies its text out or reports the miss.
 */
#include "game/tools/messages.h"

#include "engine/base/diagnostics.h"
#include "game/tools/vn_message_manager.h"

namespace velorn {

std::string message(std::string_view key)
{
    if (const std::string* text = VnMessageManager::getInstance().getMessageFromKey(key))
        return *text;
    engine::reportMiss("message", key);
    return {};
}

} // namespace velorn

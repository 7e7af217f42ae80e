/*
 * Holds one table of texts for the process, filled when getInstance() is first called and rebuilt
 * by each reload(), which empties it before reading.
 */
#include "game/tools/vn_message_manager.h"

#include "game/net/vn_json.h"

namespace velorn {

VnMessageManager& VnMessageManager::getInstance()
{
    static VnMessageManager instance;
    return instance;
}

void VnMessageManager::reload()
{
    texts_.clear();
    const engine::Value file = VnJson::JSONObjectFromFile("sysm/sysm.qvs");
    for (const auto& [key, value] : file.dictionary()) {
        // Entries whose value is no string are left out, so their keys look up as missing.
        if (const std::string* text = value.ifString())
            texts_.emplace(key, *text);
    }
}

const std::string* VnMessageManager::getMessageFromKey(std::string_view key) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

} // namespace velorn

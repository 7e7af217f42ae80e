#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velorn {

/// Every visible text of the game, by key. Screens read it through message() in "game/tools/messages.h".
class VnMessageManager {
public:
    static VnMessageManager& getInstance();

    /// Reads the message file again, as after a download. A file that cannot be read leaves the table empty.
    void reload();

    /// None when the key has no text. The text is the table's own and does not outlive a reload.
    const std::string* getMessageFromKey(std::string_view key) const;

private:
    VnMessageManager() { reload(); }

    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace velorn

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorn {

/// The game's part in the engine's file lookups and reads: resources are stored under extensions of our own, and
/// encoded. Holds no state, so any thread may read resources.
class VnFileUtils {
public:
    /// Hooks the two operations below into the engine. Must run before the first resource is read.
    static void install();

    /// The name with the standard extension in place of a stored one; empty when it has no stored extension.
    static std::string convertOriginalFilename(std::string_view name);

    /// The content of the file at `path`: decoded when it is a resource, otherwise as stored. None when damaged.
    static std::optional<std::string> decrypt(std::string_view path, std::string stored);
    /// The text of a repository file from what follows its size word. None when the key does not fit, or the bytes do
    /// not inflate within the capacity.
    static std::optional<std::string> decryptRepositoryData(std::string_view data, std::int32_t capacity,
                                                            std::string_view key);
};

} // namespace velorn

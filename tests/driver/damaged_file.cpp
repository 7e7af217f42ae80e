/*
 * Spoils a stored file in one of four ways, and tells whether a repository file still decodes to a
 * dictionary, reading the whole file afresh from disk each time.
 */
#include "driver/damaged_file.h"

#include "common/stored_file.h"
#include "engine/base/json.h"
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace test {

std::string_view nameOf(Damage damage)
{
    // Indexed by the enum's value, so the names must stand in the order of Damage.
    constexpr std::array<std::string_view, kEveryDamage.size()> kNames{"truncated", "zeroed", "flipped", "deleted"};
    return kNames[static_cast<std::size_t>(damage)];
}

void damageFile(const std::string& path, Damage damage)
{
    // A file that cannot be read counts as empty here, and either case stops at the assertion.
    std::string bytes = engine::readBytes(path).value_or("");
    ASSERT_FALSE(bytes.empty()) << path;
    switch (damage) {
    case Damage::Truncated: bytes.resize(bytes.size() / 2); break;
    case Damage::Zeroed: bytes.assign(bytes.size(), '\0'); break;
    case Damage::Flipped: {
        char& middle = bytes[bytes.size() / 2];
        middle = static_cast<char>(~middle);
        break;
    }
    // Returns at once, as the write below would bring the file back.
    case Damage::Deleted: ASSERT_TRUE(std::filesystem::remove(path)); return;
    }
    ASSERT_TRUE(engine::writeBytesAtomically(path, bytes));
}

bool isSoundRepositoryFile(const std::string& path, int entityId)
{
    const std::optional<std::string> bytes = engine::readBytes(path);
    const auto text = bytes ? common::decodeRepositoryFile(*bytes, common::repositoryKey(entityId)) : std::nullopt;
    const auto record = text ? engine::parseJson(*text) : std::nullopt;
    return record && record->ifDictionary();
}

} // namespace test

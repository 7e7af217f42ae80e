/*
 * Connects the engine's file access to the stored extensions and encodings. Once install has run,
 * lookups pass through lookupName and contents through decrypt, while repository files are decoded
 * by an explicit call to decryptRepositoryData.
 */
#include "game/storage/vn_file_utils.h"

#include "common/stored_file.h"
#include "engine/io/files.h"

namespace velorn {
namespace {

struct Extension {
    std::string_view standard;
    std::string_view stored;
};

constexpr Extension kExtensions[] = {
    {"png", "qvp"},  {"jpg", "qvj"},      {"ogg", "qvg"},   {"caf", "qvf"}, {"dat", "qvd"}, {"jsc", "qvv"},
    {"json", "qvs"}, {"armature", "qvx"}, {"plist", "qvl"}, {"scr", "qvc"}, {"fnt", "qvn"},
};

/// Master data is the one thing that is shipped under its standard names.
constexpr std::string_view kStandardNamePrefix = "repo";

// Names outside the prefix give an empty string, as do those without a stored extension.
std::string lookupName(std::string_view name)
{
    return name.starts_with(kStandardNamePrefix) ? VnFileUtils::convertOriginalFilename(name) : std::string();
}

} // namespace

void VnFileUtils::install()
{
    engine::Files::instance().setHooks({.rename = lookupName, .decode = decrypt});
}

std::string VnFileUtils::convertOriginalFilename(std::string_view name)
{
    // Just the last dot counts: "a.b.qvp" becomes "a.b.png".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    for (const auto& [standard, stored] : kExtensions) {
        if (name.substr(dot + 1) == stored)
            return std::string(name.substr(0, dot + 1)).append(standard);
    }
    return {};
}

std::optional<std::string> VnFileUtils::decrypt(std::string_view path, std::string stored)
{
    // The name alone decides whether the bytes are decoded.
    if (common::isResourceName(path))
        return common::decodeResource(stored);
    return stored;
}

// The capacity is an upper bound, not the exact length, since saving adds a random slack to it.
std::optional<std::string> VnFileUtils::decryptRepositoryData(std::string_view data, std::int32_t capacity,
                                                              std::string_view key)
{
    return common::decodeRepositoryStream(data, capacity, key);
}

} // namespace velorn

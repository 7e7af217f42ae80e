/*
 * Joins a JSON description and the picture it names into one value, or gives none when either
 * cannot be loaded.
 */
#include "engine/render/sheet_file.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "engine/render/texture_cache.h"

namespace engine {

std::optional<SheetFile> SheetFile::load(std::string_view file)
{
    Value description = Files::instance().readJson(file);
    if (description.isNone())
        return std::nullopt;
    const std::string& picture = description["picture"].string();
    if (picture.empty()) {
        reportMiss("unreadable", file);
        return std::nullopt;
    }
    // The picture's name is relative to the description: "ui/a.json" gives "ui/". Without a slash,
    // rfind() answers npos, and npos + 1 wraps to 0, so the directory is empty.
    const std::string directory(file.substr(0, file.rfind('/') + 1));
    Texture* texture = TextureCache::instance().load(directory + picture);
    if (!texture)
        return std::nullopt;
    return SheetFile{std::move(description), texture};
}

Rect rectFrom(const Value& numbers)
{
    return {numbers.at(0).number(), numbers.at(1).number(), numbers.at(2).number(), numbers.at(3).number()};
}

} // namespace engine

/*
 * Finds textures by the full path of their file and decodes a file only when its path is new or
 * its stamp has changed. The map holds one reference to each texture until purge() or a newer
 * content drops it.
 */
#include "engine/render/texture_cache.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "engine/render/image.h"

#include <filesystem>

namespace engine {

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(std::string_view file)
{
    const std::string path = Files::instance().fullPath(file);
    const FileStamp stamp = stampOf(path);
    if (const auto known = byPath_.find(path); known != byPath_.end() && known->second.stamp == stamp)
        return known->second.texture;

    const auto bytes = Files::instance().read(file);
    if (!bytes)
        return nullptr;
    auto image = Image::decode(*bytes);
    if (!image) {
        reportMiss("unreadable", file);
        return nullptr;
    }
    // A changed file replaces the entry, while users of the older texture keep that one through
    // their own references.
    Entry& entry = byPath_[path] = {makeRef<Texture>(std::move(*image), std::string(file)), stamp};
    return entry.texture;
}

void TextureCache::purge()
{
    std::erase_if(byPath_, [](const auto& entry) { return entry.second.texture->referenceCount() == 1; });
}

TextureCache::FileStamp TextureCache::stampOf(const std::string& path)
{
    // With an error code these calls do not throw but answer fixed values, so two failed lookups
    // give equal stamps and a known texture still matches.
    std::error_code ignored;
    return {std::filesystem::last_write_time(path, ignored).time_since_epoch().count(),
            std::filesystem::file_size(path, ignored)};
}

} // namespace engine

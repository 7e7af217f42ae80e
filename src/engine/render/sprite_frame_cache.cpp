/*
 * Keeps the frames of loaded sheets in one map by name, from which find() lends plain pointers.
 */
#include "engine/render/sprite_frame_cache.h"

#include "engine/render/sheet_file.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(std::string_view file)
{
    const auto sheet = SheetFile::load(file);
    if (!sheet)
        return false;
    // A name that is already known gets a new frame; whoever holds a reference to the old one
    // keeps the old picture.
    for (const auto& [name, rect] : sheet->description["frames"].dictionary())
        frames_[name] = makeRef<SpriteFrame>(sheet->texture, rectFrom(rect));
    return true;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::purge()
{
    // A count of 1 is the map's own reference.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine

/*
 * Keeps the data of loaded armature files, keyed by file, while armatures are looked up by the
 * name stored inside. Reading is done by ArmatureData; this holds only what was read successfully,
 * so a failed file is tried again at the next request.
 */
#include "engine/armature/armature_cache.h"

#include "engine/armature/armature_data.h"
#include "engine/base/diagnostics.h"
#include "engine/base/value.h"
#include "engine/io/files.h"

namespace engine {

ArmatureCache& ArmatureCache::instance()
{
    // Never destroyed: its textures must not outlast the graphics context and then be freed.
    static auto* cache = new ArmatureCache;
    return *cache;
}

std::shared_ptr<const ArmatureData> ArmatureCache::addFile(std::string_view file)
{
    if (const auto loaded = byFile_.find(file); loaded != byFile_.end())
        return loaded->second;

    const Value stored = Files::instance().readJson(file);
    auto data = ArmatureData::read(stored);
    if (data)
        byFile_.emplace(file, data);
    else if (!stored.isNone())
        reportMiss("unreadable", file);
    return data;
}

void ArmatureCache::removeFile(std::string_view file)
{
    byFile_.erase(std::string(file));
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(std::string_view name) const
{
    // Goes through the files in the order of their names, so the first one wins when two hold the
    // same armature name.
    for (const auto& [file, data] : byFile_) {
        if (data->name == name)
            return data;
    }
    return nullptr;
}

} // namespace engine

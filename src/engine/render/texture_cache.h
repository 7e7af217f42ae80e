#pragma once

#include "engine/render/texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Loads each picture file once.
class TextureCache {
public:
    static TextureCache& instance();

    /// The picture of a file, which lives at least until the next purge(); a file that has been replaced since is read
    /// again. Reports a miss and answers none when it is absent or damaged.
    Texture* load(std::string_view file);

    /// Frees every texture that nothing else holds. One that is in use stays findable, so purging in every frame never
    /// loads a picture twice.
    void purge();

private:
    /// Tells one content of a file from the next.
    struct FileStamp {
        std::int64_t modified = 0;
        std::uintmax_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        Ref<Texture> texture;
        FileStamp stamp;
    };

    static FileStamp stampOf(const std::string& path);

    std::unordered_map<std::string, Entry> byPath_;
};

} // namespace engine

#pragma once

#include "engine/render/sprite_frame.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The pictures of the loaded sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Loads a sheet: `{"picture": file beside it, "frames": {name: [x, y, width, height]}}`. Reports a miss and
    /// answers false when it is absent or damaged.
    bool addSheet(std::string_view file);
    /// None when no loaded sheet has the name.
    SpriteFrame* find(std::string_view name) const;

    /// Forgets the frames that nothing else holds.
    void purge();

private:
    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
};

} // namespace engine

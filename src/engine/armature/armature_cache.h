#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ArmatureData;

/// The armature files that have been loaded. An armature keeps its own data, so removing a file never harms one that
/// lives.
class ArmatureCache {
public:
    static ArmatureCache& instance();

    /// Reports a miss and answers none when the file is absent or damaged.
    std::shared_ptr<const ArmatureData> addFile(std::string_view file);
    void removeFile(std::string_view file);
    void purge() { byFile_.clear(); }

    /// The loaded armature of that name; none when there is none.
    std::shared_ptr<const ArmatureData> find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> byFile_;
};

} // namespace engine

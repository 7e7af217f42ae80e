#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace packer {

struct LayoutSource {
    /// The file's name as errors should give it.
    std::string file;
    std::string text;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// What layouts may refer to. Paths have no extension.
struct LayoutResources {
    std::function<std::optional<PictureSize>(const std::string& path)> pictureSize;
    std::function<bool(const std::string& path)> hasBitmapFont;
    std::function<std::optional<std::string>(const std::string& key)> message;
};

struct CompiledLayout {
    /// Without extension: "sysm/yesNoDialog".
    std::string path;
    std::string json;
    /// Where it is defined.
    std::string file;
    int line = 0;
    /// Its root is a bone.
    bool isArmature = false;
};

struct CompiledLayouts {
    /// In the order of their paths.
    std::vector<CompiledLayout> layouts;
    /// "file:line: what is wrong", for the first fault of each faulty layout or definition.
    std::vector<std::string> errors;
};

/// Expands the sources (docs/content.md, "Layouts") into the JSON that the engine reads. They are compiled together,
/// because each sees the components, styles, colours and motions of all.
CompiledLayouts compileLayouts(const std::vector<LayoutSource>& sources, const LayoutResources& resources);

} // namespace packer

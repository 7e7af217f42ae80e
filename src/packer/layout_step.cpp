/*
 * Hands the pack's layout sources to the layout compiler and adds the results as outputs. The
 * compiler's questions are answered from the pack's pictures, messages and outputs, so the steps
 * that fill these have to run first.
 */
#include "packer/layout_compiler.h"
#include "packer/pack.h"
#include "packer/steps.h"

namespace packer {

void packLayouts(Pack& pack)
{
    std::vector<LayoutSource> sources;
    for (const char* folder : {"layouts", "armatures"}) {
        for (const Source& source : pack.sources(folder, ".yaml"))
            sources.push_back({source.at().file, source.text});
    }

    LayoutResources resources;
    resources.pictureSize = [&](const std::string& path) -> std::optional<PictureSize> {
        // Layouts give no extension but the pack's keys have one, so "kit/window" is looked up as
        // "kit/window.qvp".
        const auto found = pack.pictures.find(path + ".qvp");
        if (found == pack.pictures.end())
            return std::nullopt;
        return PictureSize{found->second.width, found->second.height};
    };
    resources.hasBitmapFont = [&](const std::string& path) { return pack.has(path + ".qvn"); };
    resources.message = [&](const std::string& key) -> std::optional<std::string> {
        const auto found = pack.messages.find(key);
        return found == pack.messages.end() ? std::nullopt : std::optional(found->second);
    };

    CompiledLayouts compiled = compileLayouts(sources, resources);
    pack.errors.insert(pack.errors.end(), compiled.errors.begin(), compiled.errors.end());
    // The root element decides the extension, not the source folder: a bone at the root gives
    // ".qvx" even below "layouts".
    for (CompiledLayout& layout : compiled.layouts)
        pack.add(layout.path + (layout.isArmature ? ".qvx" : ".qvs"), std::move(layout.json),
                 {layout.file, layout.line});
}

} // namespace packer

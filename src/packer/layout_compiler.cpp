/*
 * Compiles layouts in two passes: all sources are first read into one library, then each
 * definition in it is expanded, placed and written as JSON. The second pass needs the whole
 * library, so it starts only when the first recorded no errors.
 */
#include "packer/layout_compiler.h"

#include "packer/layout/writer.h"

namespace packer {

CompiledLayouts compileLayouts(const std::vector<LayoutSource>& sources, const LayoutResources& resources)
{
    CompiledLayouts result;
    layout::Library library;
    for (const LayoutSource& source : sources)
        library.read(source, result.errors);
    // A definition that could not be read would show up again in every layout that uses it.
    if (!result.errors.empty())
        return result;

    for (const auto& [path, definition] : library.layouts) {
        // The handler sits inside the loop, so a Fault costs only its own layout and the others
        // still compile.
        try {
            if (path.starts_with('/') || path.find('.') != std::string::npos)
                throw layout::Fault(definition.where, "a layout's path is relative and has no extension");
            layout::Element root = layout::expand(definition, library);
            std::string json = layout::writeJson(layout::place(root, resources), library, resources);
            result.layouts.push_back(
                {path, std::move(json), definition.where.file, definition.where.line, root.isBone()});
        } catch (const layout::Fault& fault) {
            result.errors.emplace_back(fault.what());
        }
    }
    return result;
}

} // namespace packer

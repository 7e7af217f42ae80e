#pragma once

#include "packer/source.h"

#include <string>
#include <vector>

namespace packer {

class Pack;

struct Picture {
    /// With its extension.
    std::string path;
    Origin origin;
    int width = 0;
    int height = 0;
    std::string svg;
};

/// Expands everything below content/art/ to plain SVG. The frame lists of sheets and the glyph tables of fonts are
/// added to the pack, and so are the faults.
std::vector<Picture> expandPictures(Pack& pack);

/// One PNG of the pictures whose path or source file holds any of the texts, each over its name.
std::string drawContactSheet(const std::vector<Picture>& pictures, const std::vector<std::string>& wanted);

} // namespace packer

#pragma once

#include "packer/layout_compiler.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace packer::layout {

struct Where {
    std::string file;
    int line = 0;
    /// For a line of a component: the line of the layout that brought it in.
    std::string usedAt;

    std::string text() const { return file + ':' + std::to_string(line); }
};

/// Something wrong in a source. It ends the work on one layout or definition.
struct Fault : std::runtime_error {
    Fault(const Where& where, const std::string& message);
};

/// A line as written, cut at its spaces, with the lines that are nested in it.
struct Line {
    Where where;
    std::vector<std::string> tokens;
    std::vector<Line> children;
};

/// A layout, colour, style, component or motion.
struct Definition {
    Where where;
    /// With their defaults; none for one that must be given.
    std::map<std::string, std::optional<std::string>> parameters;
    std::vector<Line> lines;
};

using Definitions = std::map<std::string, Definition>;

/// Everything that the source files define.
struct Library {
    Definitions layouts;
    Definitions colors;
    Definitions styles;
    Definitions components;
    Definitions motions;

    /// Adds what a file defines, and appends its faults to `errors`.
    void read(const LayoutSource& source, std::vector<std::string>& errors);
};

/// Cuts at each separator that stands outside quotes and brackets, and drops the empty pieces.
std::vector<std::string> split(const std::string& text, char separator);

} // namespace packer::layout

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// A line of text in the game's font as an SVG path, so that pictures do not depend on the machine's fonts.
struct Lettering {
    /// Starts at x = 0; y = 0 is halfway up a capital letter.
    std::string path;
    double width = 0;
};

/// Throws std::runtime_error for a character that the font lacks. Not for several threads at once.
Lettering letter(std::string_view text, double size);

/// Each UTF-8 character of a text.
std::vector<std::string> splitCharacters(std::string_view text);

} // namespace packer

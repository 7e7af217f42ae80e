#pragma once

#include <string>
#include <vector>

namespace packer {

struct PackOptions {
    std::string contentDirectory;
    /// Gets app/ (the packaged resources), www/ (what the server serves) and a manifest of both.
    std::string outputDirectory;
    /// Keeps drawn pictures and synthesised sounds for every build directory on the machine; empty for none.
    std::string cacheDirectory;
    unsigned jobs = 1;
};

struct PackResult {
    int written = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Brings the output directory up to date with the content: writes what changed and removes what no source makes any
/// more. When no source has been touched, none is even read.
PackResult writePack(const PackOptions& options);

/// Draws the pictures whose path or source file holds any of the texts into one PNG. Faulty pictures are left out and
/// reported.
PackResult writeContactSheet(const std::string& contentDirectory, const std::vector<std::string>& wanted,
                             const std::string& pngFile);

} // namespace packer

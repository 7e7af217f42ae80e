#pragma once

#include <string>
#include <vector>

namespace packer {

/// An Ogg Vorbis file of mono samples. Equal samples give equal bytes. Throws std::runtime_error when it fails.
std::string encodeOgg(const std::vector<float>& samples, int sampleRate);

} // namespace packer

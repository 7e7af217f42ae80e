#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// Something that reads bytes from outside, and sound inputs for a fuzzer to start from.
struct Reader {
    std::string_view name;
    void (*read)(std::string_view bytes);
    std::vector<std::string> (*seeds)();
};

/// Sets up the files and services that the readers need. None for an unknown name.
const Reader* prepareReader(std::string_view name);

} // namespace fuzz

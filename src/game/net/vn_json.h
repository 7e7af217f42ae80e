#pragma once

#include "engine/base/value.h"

#include <string>
#include <string_view>

namespace velorn {

/// Converts between values and the JSON text of requests, answers and repository files.
class VnJson {
public:
    /// A none value for a malformed text. The root may be of any kind.
    static engine::Value JSONObjectWithString(std::string_view text);
    /// The same for a file, which is looked up and decoded like any resource.
    static engine::Value JSONObjectFromFile(std::string_view path);

    /// One line, with " : " after each key. The server and the digests rely on two quirks: an empty dictionary is
    /// written as an empty text, and only quotes and backslashes are escaped, so line feeds stay raw.
    static std::string convertObject(const engine::Value& object);
};

} // namespace velorn

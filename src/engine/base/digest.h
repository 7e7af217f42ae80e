#pragma once

#include <string>
#include <string_view>

// Bytes travel as std::string throughout the engine, and may hold zeros.

namespace engine {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// Standard alphabet and padding, with a line feed after every 72 characters and one at the end.
std::string encodeBase64(std::string_view bytes);

/// Skips line feeds and other white space; empty for a text that is not Base64.
std::string decodeBase64(std::string_view text);

} // namespace engine

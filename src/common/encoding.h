#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes are held in std::string, and may hold zeros.

namespace common {

/// Two lower-case hexadecimal digits a byte.
std::string toHex(std::string_view bytes);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// The 32 bytes of the SHA-256 digest.
std::string sha256(std::string_view bytes);

/// One line, in the standard alphabet with padding.
std::string encodeBase64(std::string_view bytes);

/// Skips white space; none for a text that is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

/// Bytes that are fit for keys and session strings.
std::string randomBytes(std::size_t count);

} // namespace common

#pragma once

#include <string>
#include <string_view>

namespace common {

/// Enciphers with AES-256-GCM under the SHA-256 of `key`. The result is one line of Base64 of a random 12-byte nonce,
/// the ciphertext and the 16-byte tag, so no two results are alike.
std::string encrypt(std::string_view key, std::string_view text);

/// Undoes `encrypt`; empty for a wrong key or a damaged text.
std::string decrypt(std::string_view key, std::string_view text);

} // namespace common

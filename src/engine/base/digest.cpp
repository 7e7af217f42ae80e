/*
 * Turns byte strings into MD5 digits and into Base64 and back, with OpenSSL doing the arithmetic
 * and this code the line breaks, white space and padding.
 */
#include "engine/base/digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::size_t kLineLength = 72;
// Four characters carry three bytes, so 72 characters hold 54 bytes. That is a multiple of three,
// so no padding turns up inside the text.
constexpr std::size_t kBytesPerLine = kLineLength / 4 * 3;

const unsigned char* asBytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string md5Hex(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        // The high half goes first: 0xA3 gives "a3".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string encodeBase64(std::string_view bytes)
{
    std::string text;
    std::size_t written = 0;
    // A full last line is followed by its own line feed and by the closing one.
    do {
        const std::string_view chunk = bytes.substr(0, kBytesPerLine);
        bytes.remove_prefix(chunk.size());
        // The encoder also writes a closing zero, hence the extra byte.
        std::array<unsigned char, kLineLength + 1> line{};
        const int length = EVP_EncodeBlock(line.data(), asBytes(chunk), static_cast<int>(chunk.size()));
        text.append(line.begin(), line.begin() + length) += '\n';
        // After exactly 54 bytes one more round runs on an empty chunk and adds a bare line feed;
        // so does an empty input.
        written = chunk.size();
    } while (written == kBytesPerLine);
    return text;
}

std::string decodeBase64(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });

    std::string bytes(compact.size() / 4 * 3 + 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), asBytes(compact),
                                       static_cast<int>(compact.size()));
    if (length <= 0)
        return {};
    // The decoder counts padding as zero bytes: "QQ==" gives a length of 3, and taking off 2
    // leaves the one real byte.
    const int padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(length - padding));
    return bytes;
}

} // namespace engine

/*
 * Turns bytes into digests, hexadecimal and Base64 and back from Base64, and draws random bytes,
 * with OpenSSL doing the work. Each result is a string sized beforehand, into which OpenSSL writes
 * directly.
 */
#include "common/encoding.h"

#include "common/openssl_support.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <cstdlib>

namespace common {
namespace {

using namespace openssl;

std::string digest(std::string_view bytes, const EVP_MD* method)
{
    // The method decides the size: 16 bytes for MD5, 32 for SHA-256.
    std::string result(static_cast<std::size_t>(EVP_MD_get_size(method)), '\0');
    EVP_Digest(bytes.data(), bytes.size(), out(result), nullptr, method, nullptr);
    return result;
}

} // namespace

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The bytes must be unsigned: a negative char would shift to an index outside the digits. 0xA7
    // gives 10 and 7, so "a7".
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string md5Hex(std::string_view bytes)
{
    return toHex(digest(bytes, EVP_md5()));
}

std::string sha256(std::string_view bytes)
{
    return digest(bytes, EVP_sha256());
}

std::string encodeBase64(std::string_view bytes)
{
    // The extra byte is for the zero that OpenSSL writes after the text; the resize drops it. 28
    // bytes take 41 here and end as 40 characters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(out(text), in(bytes), length(bytes))));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });

    // OpenSSL reads "=" as zero bits wherever it stands.
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    // Padding may stand only at the end: "QQ==" passes, but "Q===" has its first "=" at 1, before
    // 4 - 2, and is refused.
    if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding)
        return std::nullopt;

    // OpenSSL counts three bytes for every four characters, padding included, so the padding's
    // zero bytes are cut off afterwards. "QQ==" decodes to three bytes, of which one stays.
    std::string bytes(compact.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(out(bytes), in(compact), length(compact)) != length(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // Going on would repeat nonces and hand out guessable keys.
    if (RAND_bytes(out(bytes), length(bytes)) != 1)
        std::abort();
    return bytes;
}

} // namespace common

/*
 * Seals a text with authenticated encryption and opens it again. Both directions share one routine
 * that works on the text in place, while its callers join or cut apart the nonce, body and tag
 * around it. A failed step comes back to the caller as an empty string.
 */
#include "common/cipher.h"

#include "common/encoding.h"
#include "common/openssl_support.h"

#include <openssl/evp.h>

#include <cstdint>

namespace common {
namespace {

using namespace openssl;

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum class Direction : std::uint8_t { Decrypt = 0, Encrypt = 1 };

/// Transforms `text` in place. The tag is written when enciphering and checked when deciphering.
bool transform(Direction direction, std::string_view key, std::string_view nonce, std::string& text, std::string& tag)
{
    const Handle<EVP_CIPHER_CTX> handle(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = handle.get();
    const auto passTag = [&](int operation) { return EVP_CIPHER_CTX_ctrl(context, operation, kTagSize, tag.data()); };
    int written = 0;
    // The order matters: GCM needs the expected tag before the final call, which checks it, and
    // can give out a new tag only after that call. Hashing turns a key of whatever length into the
    // 32 bytes that AES-256 takes.
    return context &&
           EVP_CipherInit(context, EVP_aes_256_gcm(), in(sha256(key)), in(nonce), static_cast<int>(direction)) == 1 &&
           EVP_CipherUpdate(context, out(text), &written, in(text), length(text)) == 1 &&
           (direction == Direction::Encrypt || passTag(EVP_CTRL_GCM_SET_TAG) == 1) &&
           EVP_CipherFinal_ex(context, out(text) + written, &written) == 1 &&
           (direction == Direction::Decrypt || passTag(EVP_CTRL_GCM_GET_TAG) == 1);
}

} // namespace

std::string encrypt(std::string_view key, std::string_view text)
{
    const std::string nonce = randomBytes(kNonceSize);
    std::string body(text);
    std::string tag(kTagSize, '\0');
    if (!transform(Direction::Encrypt, key, nonce, body, tag))
        return {};
    return encodeBase64(nonce + body + tag);
}

std::string decrypt(std::string_view key, std::string_view text)
{
    const auto bytes = decodeBase64(text);
    // 12 + 16 = 28 bytes is what an empty text enciphers to. With fewer, the unsigned length below
    // would wrap round.
    if (!bytes || bytes->size() < kNonceSize + kTagSize)
        return {};
    std::string body = bytes->substr(kNonceSize, bytes->size() - kNonceSize - kTagSize);
    std::string tag = bytes->substr(bytes->size() - kTagSize);
    // When the tag does not match, `body` already holds deciphered bytes, so it must be dropped
    // rather than returned.
    if (!transform(Direction::Decrypt, key, bytes->substr(0, kNonceSize), body, tag))
        return {};
    return body;
}

} // namespace common

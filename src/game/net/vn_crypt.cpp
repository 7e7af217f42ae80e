/*
 * Gives the game its text ciphers and Base64 conversions: encryption and Base64 go to a Java class
 * through JNI, while shuffling and XOR go to shared native helpers.
 */
#include "game/net/vn_crypt.h"

#include "common/scramble.h"
#include "engine/java/java.h"
#include "game/net/vn_http_proxy.h"
#include "game/platform/java_classes.h"

namespace velorn {
namespace {

using engine::java::call;
using java_class::kCrypt;

// A JNI signature for two strings in and one out. It cannot tell key from text, so a swapped order
// would go unnoticed by the call.
constexpr std::string_view kCipherSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
constexpr std::string_view kBase64Signature = "(Ljava/lang/String;)Ljava/lang/String;";

constexpr engine::java::Method encryptJNI{kCrypt, "encrypt", kCipherSignature};
constexpr engine::java::Method decryptJNI{kCrypt, "decrypt", kCipherSignature};

} // namespace

std::string VnCrypt::encrypt(std::string_view text, std::string_view key)
{
    // The Java method takes the key first, the reverse of this method's parameters.
    return call<std::string>(encryptJNI, key, text);
}

std::string VnCrypt::decrypt(std::string_view text, std::string_view key)
{
    return call<std::string>(decryptJNI, key, text);
}

std::string VnCrypt::encrypt(std::string_view text)
{
    // Without a key of its own, the call uses the proxy's current one, so text must be decrypted
    // under the same key.
    return encrypt(text, VnHttpProxy::getInstance().cipherKey());
}

std::string VnCrypt::decrypt(std::string_view text)
{
    return decrypt(text, VnHttpProxy::getInstance().cipherKey());
}

std::string VnCrypt::shuffleData(std::string_view text, const std::vector<int>& permutation)
{
    return common::shuffleData(text, permutation);
}

std::string VnCrypt::xorData(std::string_view text, std::string_view key)
{
    return common::xorData(text, key);
}

std::string encodeBase64JNI(std::string_view text)
{
    return call<std::string>({kCrypt, "encodeBase64", kBase64Signature}, text);
}

std::string decodeBase64JNI(std::string_view text)
{
    return call<std::string>({kCrypt, "decodeBase64", kBase64Signature}, text);
}

} // namespace velorn

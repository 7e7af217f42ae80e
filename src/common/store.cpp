/*
 * Issues purchase receipts as plain text and proves their origin with a SHA-256 based signature. A
 * Receipt becomes text through text(), signReceipt() signs exactly those bytes, and
 * isReceiptGenuine() checks them against the public key. parse() only splits the text and does not
 * look at a signature. Keys and signatures travel as Base64.
 */
#include "common/store.h"

#include "common/encoding.h"
#include "common/openssl_support.h"
#include "common/settings.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace common {
namespace {

using namespace openssl;

constexpr std::string_view kReceiptPrefix = "ombry-receipt;";
constexpr std::size_t kSerialBytes = 16;

// Decodes a Base64 DER key with the given OpenSSL reader. Text that does not decode leaves nothing
// to read, so the handle is null and callers must test it.
Handle<EVP_PKEY> readKey(std::string_view text, EVP_PKEY* (*reader)(EVP_PKEY**, const unsigned char**, long))
{
    const std::string bytes = decodeBase64(text).value_or("");
    // The reader advances the pointer it is given, so it gets a copy.
    const unsigned char* cursor = in(bytes);
    return {reader(nullptr, &cursor, length(bytes)), EVP_PKEY_free};
}

} // namespace

Receipt Receipt::issue(std::string_view productId)
{
    return {std::string(productId), toHex(randomBytes(kSerialBytes))};
}

std::optional<Receipt> Receipt::parse(std::string_view purchaseData)
{
    if (!purchaseData.starts_with(kReceiptPrefix))
        return std::nullopt;
    purchaseData.remove_prefix(kReceiptPrefix.size());
    // The first separator ends the product id; later ones stay in the serial, so "a;b;c" after the
    // prefix gives "a" and "b;c".
    const std::size_t separator = purchaseData.find(';');
    if (separator == std::string_view::npos)
        return std::nullopt;
    return Receipt{std::string(purchaseData.substr(0, separator)), std::string(purchaseData.substr(separator + 1))};
}

std::string Receipt::text() const
{
    return std::string(kReceiptPrefix) + productId + ';' + serial;
}

std::string signReceipt(std::string_view purchaseData)
{
    const auto key = readKey(settings::kStorePrivateKey, d2i_AutoPrivateKey);
    const Handle<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !context)
        return {};
    // This is only the upper bound for a signature. EVP_DigestSign replaces it with the length
    // written, to which the buffer is cut before encoding.
    auto size = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    std::string signature(size, '\0');
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), out(signature), &size, in(purchaseData), purchaseData.size()) != 1)
        return {};
    return encodeBase64(signature.substr(0, size));
}

bool isReceiptGenuine(std::string_view purchaseData, std::string_view signature, std::string_view publicKey)
{
    const auto key = readKey(publicKey, d2i_PUBKEY);
    const auto bytes = decodeBase64(signature);
    const Handle<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The null tests come first because the calls after them dereference these values. Comparing
    // with 1 matters: OpenSSL may report errors as negative numbers, which would count as true.
    return key && bytes && context &&
           EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), in(*bytes), bytes->size(), in(purchaseData), purchaseData.size()) == 1;
}

} // namespace common

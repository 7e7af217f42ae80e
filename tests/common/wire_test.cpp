/*
 * Pins down the building blocks of what is sent and stored: encoding, encryption, scrambling and
 * signed receipts. Most tests pair a round trip or a known value with inputs that must be refused.
 */
#include "common/cipher.h"
#include "common/encoding.h"
#include "common/scramble.h"
#include "common/settings.h"
#include "common/store.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(CommonEncoding, MatchesKnownValuesAndRefusesBadBase64)
{
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(encodeBase64("lamp"), "bGFtcA==");
    // Line breaks within the text are skipped.
    EXPECT_EQ(decodeBase64("bGFt\ncA==\n"), "lamp");
    EXPECT_EQ(decodeBase64(""), "");
    // In turn: a length that is not a multiple of four, a foreign character, padding alone, and
    // padding before the end.
    for (const char* bad : {"bGF", "b*Ft", "====", "bG=t"})
        EXPECT_FALSE(decodeBase64(bad)) << bad;
}

TEST(CommonCipher, OnlyTheRightKeyOpensAnUndamagedText)
{
    const std::string sealed = encrypt("key", "深い穴");
    EXPECT_EQ(decrypt("key", sealed), "深い穴");
    // The same key and text give a different result each time, so sealed texts cannot be compared
    // with each other.
    EXPECT_NE(encrypt("key", "深い穴"), sealed);
    EXPECT_EQ(decrypt("other", sealed), "");
    // Valid Base64, but for only three bytes.
    EXPECT_EQ(decrypt("key", "AAAA"), "");

    std::string damaged = *decodeBase64(sealed);
    damaged[14] ^= 1;
    EXPECT_EQ(decrypt("key", encodeBase64(damaged)), "");
}

TEST(CommonScramble, PadsAndComesBack)
{
    // The text is padded to "abc " and each pair is swapped: "ab" becomes "ba", and "c " becomes "
    // c".
    EXPECT_EQ(shuffleData("abc", {1, 0}), "ba c");
    const auto pattern = ScramblePattern::builtIn();
    ASSERT_TRUE(pattern.isValid());
    // A length that is already a multiple of 32 still gains a whole block, and unscramble leaves
    // the padding on.
    for (const auto& [length, padded] : {std::pair{0, 32}, {31, 32}, {32, 64}}) {
        const std::string text(length, 'x');
        EXPECT_EQ(unscramble(scramble(text, pattern), pattern), text + std::string(padded - length, ' '));
    }
}

TEST(CommonScramble, KnowsABrokenPattern)
{
    const ScramblePattern broken[] = {
        {{2}, {"k"}, {}}, {{2, 1}, {"k"}, {}}, {{1, -1}, {}, {{0}}}, {{}, {""}, {}}, {{}, {}, {{0, 0}}}, {{}, {}, {{}}},
    };
    // The difference of the pointers prints the index of the pattern that failed.
    for (const auto& pattern : broken)
        EXPECT_FALSE(pattern.isValid()) << &pattern - broken;
    EXPECT_TRUE((ScramblePattern{{7, 9}, {}, {}}.isValid()));
}

TEST(CommonStore, ASignatureHoldsForItsReceiptAlone)
{
    const std::string data = Receipt::issue(kStoreProducts[0].id).text();
    const std::string signature = signReceipt(data);
    EXPECT_EQ(Receipt::parse(data)->productId, kStoreProducts[0].id);
    EXPECT_TRUE(isReceiptGenuine(data, signature, settings::kStorePublicKey));
    // A second receipt for the same product is a different text, so the first one's signature does
    // not fit it.
    EXPECT_FALSE(isReceiptGenuine(Receipt::issue(kStoreProducts[0].id).text(), signature, settings::kStorePublicKey));
    EXPECT_FALSE(isReceiptGenuine(data, signature, "not a key"));
}

} // namespace
} // namespace common

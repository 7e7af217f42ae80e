/*
 * Checks the two stored formats, resources and repository files, by encoding texts and decoding
 * them again. The substitution is compared byte by byte against an expected copy, which works only
 * because noise does not compress. Damaged files and wrong keys have to be refused, not decoded
 * into something else.
 */
#include "common/stored_file.h"

#include <gtest/gtest.h>

#include <random>

namespace common {
namespace {

// The fixed seed gives the same bytes on every run.
std::string noise(std::size_t length)
{
    std::mt19937 random(7);
    std::string bytes(length, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Overwrites the size word, lowest byte first, and leaves the rest of the file as it was.
std::string withWord(std::string file, std::uint32_t word)
{
    for (std::size_t i = 0; i < kSizeWordLength; ++i)
        file[i] = static_cast<char>(word >> (8 * i));
    return file;
}

TEST(StoredFile, SubstitutesOnlyTheLeadingBytesOfAResource)
{
    // zlib stores noise as it is, between 7 bytes of headers and a checksum of 4.
    constexpr std::size_t kHeaders = 7;
    constexpr std::size_t kChecksum = 4;
    // Each pair is a stream length and how many of its leading bytes are substituted: all of 3071,
    // 1024 fewer than the whole for 3072 and 10239, and 9216 of 12000.
    const std::pair<std::size_t, std::size_t> cases[] = {{3071, 3071}, {3072, 2048}, {10239, 9215}, {12000, 9216}};
    for (const auto& [streamLength, leading] : cases) {
        const std::string content = noise(streamLength - kHeaders - kChecksum);
        const std::string file = encodeResource(content).value();
        // Proves that the noise was stored uncompressed. Otherwise the offsets below would point
        // at the wrong bytes.
        ASSERT_EQ(file.size(), kSizeWordLength + streamLength);

        std::string expected = content;
        // The headers count among the leading bytes, so with 2048 of them the first 2041 bytes of
        // content change.
        for (std::size_t i = 0; i < content.size() && kHeaders + i < leading; ++i)
            expected[i] = static_cast<char>(substitute(static_cast<std::uint8_t>(content[i])));
        EXPECT_TRUE(file.substr(kSizeWordLength + kHeaders, content.size()) == expected) << streamLength;
        EXPECT_TRUE(decodeResource(file) == content) << streamLength;
    }
}

TEST(StoredFile, RoundTripsTheTiniestAndTheMostCompressibleTexts)
{
    for (const std::string& text : {std::string(), std::string("{}"), std::string(4'000'000, ' ')}) {
        EXPECT_TRUE(decodeResource(encodeResource(text).value()) == text);
        const std::string file = encodeRepositoryFile(text, repositoryKey(3), 199).value();
        // The size word follows the length of the plain text, not of the compressed one: four
        // million spaces give 4000209.
        EXPECT_EQ(sizeWord(file), static_cast<std::int32_t>(text.size() + 209));
        EXPECT_TRUE(decodeRepositoryFile(file, repositoryKey(3)) == text);
        EXPECT_FALSE(decodeRepositoryFile(file, repositoryKey(2)));
    }
}

TEST(StoredFile, RefusesDamagedFiles)
{
    const std::string key = repositoryKey(1);
    const auto damaged = [](const std::string& file) {
        // An empty file, one that ends inside the size word, one that lacks its last byte, and
        // three false sizes: too small, -1 when read as signed, and the largest positive one.
        return std::vector{std::string(),      file.substr(0, 3),          file.substr(0, file.size() - 1),
                           withWord(file, 20), withWord(file, 0xFFFFFFFF), withWord(file, 0x7FFFFFFF)};
    };
    for (const std::string& file : damaged(encodeResource(noise(100)).value()))
        EXPECT_FALSE(decodeResource(file));
    for (const std::string& file : damaged(encodeRepositoryFile(noise(100), key).value()))
        EXPECT_FALSE(decodeRepositoryFile(file, key));
    // Without a key there is nothing to decode with, nor to encode with.
    EXPECT_FALSE(decodeRepositoryFile(encodeRepositoryFile(noise(100), key).value(), ""));
    EXPECT_FALSE(encodeRepositoryFile(noise(100), ""));
}

TEST(StoredFile, KnowsAResourceByItsExtension)
{
    // Letter case does not matter, but the dot does, and it must be in the last part of the path.
    for (const char* name : {"a.qvp", "dir/a.QVS", "a.qv"})
        EXPECT_TRUE(isResourceName(name)) << name;
    for (const char* name : {"a.q", "a.bin", "qvp", "a.qvp/b"})
        EXPECT_FALSE(isResourceName(name)) << name;
}

} // namespace
} // namespace common

#include "common/stored_file.h"

#include "common/settings.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <limits>

namespace common {
namespace {

using ByteTable = std::array<std::uint8_t, 256>;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::int64_t kResourceSlack = 16;
constexpr std::int64_t kRepositoryMinimumSlack = 10;
constexpr std::int64_t kLargestSlack = 256;
/// No zlib stream inflates to more than this many times its own length.
constexpr std::int64_t kLargestInflation = 1032;

static_assert(settings::kSubstitution.size() == kHexDigits.size() &&
                  kHexDigits.find_first_not_of(settings::kSubstitution) == std::string_view::npos,
              "OMBRY_SUBSTITUTION must hold each lower-case hexadecimal digit once");
static_assert(settings::kRepositoryNameSalt.size() == 9 && settings::kRepositoryKeySalt.size() == 6);

constexpr ByteTable kForward = [] {
    const auto shuffle = [](std::size_t half) { return kHexDigits.find(settings::kSubstitution[half]); };
    ByteTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const std::size_t high = shuffle(byte & 0xF);
        table[byte] = static_cast<std::uint8_t>(high << 4 | shuffle((byte >> 4) ^ high));
    }
    return table;
}();

constexpr ByteTable kBackward = [] {
    ByteTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[kForward[byte]] = static_cast<std::uint8_t>(byte);
    return table;
}();

/// How many of a resource stream's bytes are substituted.
std::size_t leadingLength(std::size_t streamLength)
{
    constexpr std::size_t kWholeBelow = 3072;
    constexpr std::size_t kPlainTail = 1024;
    constexpr std::size_t kLongest = 9216;
    return streamLength < kWholeBelow ? streamLength : std::min(streamLength - kPlainTail, kLongest);
}

void mapLeadingBytes(std::string& stream, const ByteTable& table)
{
    for (std::size_t i = 0, end = leadingLength(stream.size()); i < end; ++i)
        stream[i] = static_cast<char>(table[static_cast<std::uint8_t>(stream[i])]);
}

std::optional<std::string> deflateBytes(std::string_view bytes, int level)
{
    uLongf length = compressBound(bytes.size());
    std::string stream(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), level) != Z_OK)
        return std::nullopt;
    stream.resize(length);
    return stream;
}

std::optional<std::string> inflateBytes(std::string_view stream, std::int64_t capacity)
{
    if (capacity <= 0 || capacity > static_cast<std::int64_t>(stream.size()) * kLargestInflation + kLargestSlack)
        return std::nullopt;
    auto length = static_cast<uLongf>(capacity);
    std::string bytes(length, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
                   stream.size()) != Z_OK)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::optional<std::string> withSizeWord(std::int64_t word, std::string_view stream)
{
    if (word > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    std::string file;
    for (std::size_t i = 0; i < kSizeWordLength; ++i)
        file += static_cast<char>(word >> (8 * i));
    return file.append(stream);
}

} // namespace

std::optional<std::int32_t> sizeWord(std::string_view file)
{
    if (file.size() < kSizeWordLength)
        return std::nullopt;
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kSizeWordLength; ++i)
        word |= std::uint32_t{static_cast<std::uint8_t>(file[i])} << (8 * i);
    return static_cast<std::int32_t>(word);
}

std::uint8_t substitute(std::uint8_t byte)
{
    return kForward[byte];
}

std::uint8_t unsubstitute(std::uint8_t byte)
{
    return kBackward[byte];
}

bool isResourceName(std::string_view path)
{
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.')
        return false;
    const std::string_view start = path.substr(dot + 1, 2);
    return start == "qv" || start == "QV" || start == "Qv" || start == "qV";
}

std::optional<std::string> encodeResource(std::string_view content)
{
    auto stream = deflateBytes(content, Z_DEFAULT_COMPRESSION);
    if (!stream)
        return std::nullopt;
    mapLeadingBytes(*stream, kForward);
    return withSizeWord(static_cast<std::int64_t>(content.size()), *stream);
}

std::optional<std::string> decodeResource(std::string_view file)
{
    const auto declaredSize = sizeWord(file);
    return declaredSize ? decodeResourceStream(file.substr(kSizeWordLength), *declaredSize) : std::nullopt;
}

std::optional<std::string> decodeResourceStream(std::string_view stream, std::int32_t declaredSize)
{
    if (declaredSize < 0)
        return std::nullopt;
    std::string plain(stream);
    mapLeadingBytes(plain, kBackward);
    return inflateBytes(plain, declaredSize + kResourceSlack);
}

std::string repositoryFileName(int entityId)
{
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "%05d.bin", entityId);
    return name.data();
}

std::string repositoryKey(int entityId)
{
    const std::string salted = repositoryFileName(entityId).append(settings::kRepositoryNameSalt);
    std::array<unsigned char, 16> digest{};
    EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr);

    std::string key;
    for (const unsigned char byte : digest)
        key += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return key.append(settings::kRepositoryKeySalt);
}

std::optional<std::string> encodeRepositoryFile(std::string_view text, std::string_view key, int slack)
{
    auto stream = deflateBytes(text, Z_BEST_COMPRESSION);
    if (!stream || key.empty())
        return std::nullopt;
    for (std::size_t i = 0; char& byte : *stream)
        byte = static_cast<char>(substitute(static_cast<std::uint8_t>(byte)) ^ key[i++ % key.size()]);
    return withSizeWord(static_cast<std::int64_t>(text.size()) + kRepositoryMinimumSlack + slack, *stream);
}

std::optional<std::string> decodeRepositoryFile(std::string_view file, std::string_view key)
{
    const auto capacity = sizeWord(file);
    return capacity ? decodeRepositoryStream(file.substr(kSizeWordLength), *capacity, key) : std::nullopt;
}

std::optional<std::string> decodeRepositoryStream(std::string_view stream, std::int32_t capacity, std::string_view key)
{
    if (key.empty())
        return std::nullopt;
    std::string plain(stream);
    for (std::size_t i = 0; char& byte : plain)
        byte = static_cast<char>(unsubstitute(static_cast<std::uint8_t>(byte ^ key[i++ % key.size()])));
    return inflateBytes(plain, capacity);
}

} // namespace common

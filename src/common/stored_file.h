#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The two forms in which the game stores files. Both are a little-endian 32-bit size word and a disguised zlib stream.
// Every decoder answers none for damaged bytes, which includes a size word that is negative or that the stream could
// never fill.

namespace common {

inline constexpr std::size_t kSizeWordLength = 4;

/// The size word at the start of a stored file; none when the file is too short to have one.
std::optional<std::int32_t> sizeWord(std::string_view file);

/// The keyless, invertible byte substitution of both forms.
std::uint8_t substitute(std::uint8_t byte);
std::uint8_t unsubstitute(std::uint8_t byte);

// Resource files: the word is the content's size, and only the stream's leading bytes are substituted.

/// Whether the extension begins with "qv", in either case.
bool isResourceName(std::string_view path);
std::optional<std::string> encodeResource(std::string_view content);
std::optional<std::string> decodeResource(std::string_view file);
/// Decodes what follows the size word.
std::optional<std::string> decodeResourceStream(std::string_view stream, std::int32_t declaredSize);

// Repository files: the word is a little more than the text's size, and the whole stream is substituted and keyed.

/// "00003.bin" for entity 3.
std::string repositoryFileName(int entityId);
/// The 38 characters that tie a file to its name.
std::string repositoryKey(int entityId);
/// The size word is the text's length plus 10 plus `slack`, which the game draws from 0 to 199.
std::optional<std::string> encodeRepositoryFile(std::string_view text, std::string_view key, int slack = 0);
std::optional<std::string> decodeRepositoryFile(std::string_view file, std::string_view key);
/// Decodes what follows the size word.
std::optional<std::string> decodeRepositoryStream(std::string_view stream, std::int32_t capacity, std::string_view key);

} // namespace common

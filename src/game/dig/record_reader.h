#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velorn {

/// Walks through the little-endian records of a dig data file. A read past the end gives zeros and marks the reader
/// as truncated, so a caller can read a whole record and ask once.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

    bool isTruncated() const { return truncated_; }
    std::size_t remaining() const { return rest_.size(); }

    std::string_view bytes(std::size_t count)
    {
        if (count > rest_.size()) {
            truncated_ = true;
            rest_ = {};
            return {};
        }
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    void skip(std::size_t count) { bytes(count); }

    /// A field of fixed size, up to its first zero.
    std::string_view text(std::size_t fieldSize)
    {
        const std::string_view field = bytes(fieldSize);
        return field.substr(0, field.find('\0'));
    }

    int int16() { return static_cast<std::int16_t>(number(2)); }
    int uint16() { return static_cast<int>(number(2)); }
    int int32() { return static_cast<std::int32_t>(number(4)); }
    float float32() { return std::bit_cast<float>(number(4)); }

private:
    std::uint32_t number(std::size_t size)
    {
        std::uint32_t value = 0;
        int shift = 0;
        for (const char byte : bytes(size)) {
            value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
            shift += 8;
        }
        return value;
    }

    std::string_view rest_;
    bool truncated_ = false;
};

} // namespace velorn

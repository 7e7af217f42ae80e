#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace packer {

/// Builds the little-endian records of a dig data file.
class RecordWriter {
public:
    const std::string& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

    void byte(int value) { number(static_cast<std::uint32_t>(value), 1); }
    void int16(int value) { number(static_cast<std::uint32_t>(value), 2); }
    void int32(int value) { number(static_cast<std::uint32_t>(value), 4); }
    void float32(float value) { number(std::bit_cast<std::uint32_t>(value), 4); }
    void zeros(std::size_t count) { bytes_.append(count, '\0'); }

    /// A field of fixed size: the text is cut to fit, and the rest is zeros.
    void text(std::string_view text, std::size_t fieldSize)
    {
        text = text.substr(0, fieldSize);
        bytes_.append(text);
        zeros(fieldSize - text.size());
    }

private:
    void number(std::uint32_t value, int size)
    {
        for (int place = 0; place < size; ++place)
            bytes_.push_back(static_cast<char>(value >> (8 * place)));
    }

    std::string bytes_;
};

} // namespace packer

#pragma once

#include "packer/layout/source.h"

#include <array>
#include <string_view>

namespace packer::layout {

/// The value of a sum such as "100%-2*24", where 100% is `whole`.
float evaluate(const std::string& sum, const Where& where, float whole = 0);

/// False for the empty text, "0" and "no".
bool isTrue(const std::string& value);

std::string unquoted(const std::string& value);

/// Whether `word` is one of the space-separated `list`.
bool isOneOf(std::string_view word, std::string_view list);

/// What a line says, by key. Reading a malformed value throws a Fault for that line.
struct Words {
    Where where;
    std::map<std::string, std::string> values;

    bool has(const std::string& key) const { return values.contains(key); }
    /// Empty when absent.
    std::string get(const std::string& key) const;
    bool flag(const std::string& key) const { return isTrue(get(key)); }
    float number(const std::string& key, float fallback = 0, float whole = 0) const;
    /// A list parted by commas or, for a size, by "x". A single number stands for all `count`.
    std::vector<float> numbers(const std::string& key, std::size_t count) const;
    /// One of the space-separated `choices`; empty when absent.
    std::string choice(const std::string& key, std::string_view choices) const;
    /// Red, green, blue and alpha.
    std::array<int, 4> color(const std::string& key, const Library& library) const;

    /// Lays other words over these. Placing along an axis replaces all that was said about that axis.
    void overrideWith(const Words& other);
    void allowOnly(std::string_view keys, const std::string& owner) const;
};

} // namespace packer::layout

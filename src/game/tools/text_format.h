#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace velorn {

/// One value for a conversion of formatText(). It borrows a text, so it lives no longer than the call.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    FormatArgument(T value) requires std::integral<T> || std::is_enum_v<T> : kind(Kind::Integer),
                                                                             integer(static_cast<long long>(value))
    {
    }
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a printf-style pattern ("%d", "%05d", "%.2f", "%s", "%x", "%c", "%2$s", "%%").
///
/// Patterns come from downloaded files, so nothing about them is trusted: a value of the wrong kind is written in its
/// own way, a conversion without a value writes nothing, and both are reported as a miss of the kind "format". What is
/// no conversion at all stays as it stands.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... arguments)
{
    return formatArguments(pattern, {FormatArgument(arguments)...});
}

} // namespace velorn

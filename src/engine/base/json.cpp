#include "engine/base/json.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 128;
/// The reader loads sixteen aligned bytes at a time, which may run up to fifteen past the end of the text: the buffer
/// has room for them.
constexpr std::size_t kScanSlack = 16;

/// The text with the raw control characters inside its strings escaped, which is how the reader wants them. None when
/// a backslash stands before one: that begins no escape, and escaping the character would turn the pair into another.
std::optional<std::string> escapeControlCharacters(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    bool inString = false;
    bool afterBackslash = false;
    for (const char c : text) {
        if (inString && static_cast<unsigned char>(c) < ' ') {
            if (afterBackslash)
                return std::nullopt;
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            escaped += code;
        } else {
            escaped += c;
        }
        if (c == '"' && !afterBackslash)
            inString = !inString;
        afterBackslash = c == '\\' && !afterBackslash;
    }
    return escaped;
}

bool hasFraction(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::size_t pointAt = number.find('.');
    const int fractionDigits = pointAt == std::string_view::npos ? 0 : static_cast<int>(exponentAt - pointAt - 1);

    std::string_view exponentText = number.substr(std::min(exponentAt + 1, number.size()));
    if (exponentText.starts_with('+'))
        exponentText.remove_prefix(1);
    int exponent = 0;
    // An exponent beyond an integer's range is refused when positive, but not when negative: that one is a fraction.
    if (std::from_chars(exponentText.begin(), exponentText.end(), exponent).ec == std::errc::result_out_of_range)
        return exponentText.starts_with('-');
    return exponent < fractionDigits;
}

/// A number that the reader could not take as a whole number: one with a point or an exponent, or one too long for 64
/// bits. Whole once its exponent is applied, it is an integer, held at the end of the range that it passes.
Value readRealNumber(std::string_view text)
{
    double real = 0;
    std::from_chars(text.begin(), text.end(), real);
    if (!hasFraction(text))
        return Value(real).integer();
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(real, -kLargest, kLargest));
}

/// A number with a point, without an exponent and with few digits, as nearly all real numbers are, read in one pass;
/// none for any other. Such a fraction is exact as a whole number over a power of ten, so the one division rounds it as
/// reading the text does.
std::optional<float> readPlainFraction(std::string_view text)
{
    constexpr int kExactDigits = std::numeric_limits<double>::digits10;
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    if (text.size() > kExactDigits + 1)
        return std::nullopt;

    std::int64_t whole = 0;
    int fractionDigits = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            fractionDigits += fractionDigits >= 0;
        } else if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (fractionDigits < 0)
        return std::nullopt;
    const double real = static_cast<double>(whole) / kPowersOfTen[fractionDigits];
    return static_cast<float>(negative ? -real : real);
}

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

/// The text of the number that touches `at`, which is its first character or the one just past its last. Numbers
/// stand between structural characters and white space, which the in-place reading never overwrites.
std::string_view numberTextAround(const char* at, const char* textBegin)
{
    const char* begin = at;
    while (begin > textBegin && isNumberCharacter(begin[-1]))
        --begin;
    const char* end = at;
    while (isNumberCharacter(*end))
        ++end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

} // namespace

/// Builds the tree as the reader reports it. Every value is made in its final place, which stays put while it is being
/// filled, because its container does not grow meanwhile.
class JsonTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTreeBuilder> {
public:
    explicit JsonTreeBuilder(const rapidjson::InsituStringStream& stream) : stream_(stream) {}

    Value takeRoot() { return std::move(root_); }

    bool Null() { return true; }
    bool Bool(bool value) { return add<bool>(value); }
    // Whole numbers come read; one beyond an integer's range is held at its end, as its text would be.
    bool Int(int value) { return add<int>(value); }
    bool Uint(unsigned value) { return add<int>(static_cast<int>(std::min<unsigned>(value, kLargestInteger))); }
    bool Int64(std::int64_t value)
    {
        return add<int>(static_cast<int>(std::clamp<std::int64_t>(value, kSmallestInteger, kLargestInteger)));
    }
    bool Uint64(std::uint64_t /*value*/) { return add<int>(kLargestInteger); }
    /// Whether a number with a point or an exponent is whole once the exponent is applied shows only in its text. While
    /// the reader reports a number, its stream still stands at the number's start.
    bool Double(double /*value*/)
    {
        const std::string_view text = numberTextAround(stream_.src_, stream_.head_);
        if (const std::optional<float> fraction = readPlainFraction(text))
            return add<float>(*fraction);
        nextPlace() = readRealNumber(text);
        return true;
    }
    bool String(const char* text, std::size_t length, bool /*copy*/) { return add<std::string>(text, length); }
    bool Key(const char* text, std::size_t length, bool /*copy*/)
    {
        // The text is parsed in place, so the key stays readable.
        key_ = {text, length};
        return true;
    }
    bool StartObject()
    {
        // The records of a list are alike, so the one before tells how much room this one needs.
        auto& members = fill<Dictionary>(nextPlace()).entries_;
        members.reserve(lastObjectSize_);
        return open({.members = &members});
    }
    bool EndObject(std::size_t size)
    {
        constexpr std::size_t kLargestRecord = 64;
        lastObjectSize_ = std::min(size, kLargestRecord);
        return close();
    }
    bool StartArray() { return open({.elements = &fill<Array>(nextPlace())}); }
    bool EndArray(std::size_t /*size*/) { return close(); }

private:
    struct Container {
        Dictionary::Entries* members = nullptr;
        Array* elements = nullptr;
        /// One bit for each key so far, by a crude hash: most keys are known to be new without a search.
        std::uint64_t keyBits = 0;
    };

    /// Turns into an entry right inside the vector, which spares moving the key there.
    struct NewEntry {
        std::string_view key;
        operator DictionaryEntry() const { return {std::string(key), {}}; }
    };

    bool open(Container container)
    {
        outer_.push_back(std::exchange(current_, container));
        return outer_.size() <= kMaxDepth;
    }

    bool close()
    {
        current_ = outer_.back();
        outer_.pop_back();
        return true;
    }

    template <class T, class... Args>
    bool add(Args... args)
    {
        fill<T>(nextPlace(), args...);
        return true;
    }

    template <class T, class... Args>
    static T& fill(Value& place, Args... args)
    {
        if (place.kind_ >= Value::Kind::String)
            place.destroy();
        T* made = nullptr;
        if constexpr (std::is_same_v<T, bool>)
            made = &place.data_.boolean, place.kind_ = Value::Kind::Boolean;
        else if constexpr (std::is_same_v<T, int>)
            made = &place.data_.integer, place.kind_ = Value::Kind::Integer;
        else if constexpr (std::is_same_v<T, float>)
            made = &place.data_.real, place.kind_ = Value::Kind::Float;
        else if constexpr (std::is_same_v<T, std::string>)
            made = &place.data_.text, place.kind_ = Value::Kind::String;
        else if constexpr (std::is_same_v<T, Array>)
            made = &place.data_.elements, place.kind_ = Value::Kind::Array;
        else
            made = &place.data_.members, place.kind_ = Value::Kind::Dictionary;
        return *new (made) T(args...);
    }

    Value& nextPlace()
    {
        if (current_.members)
            return placeOfKey(*current_.members);
        if (!current_.elements)
            return root_;
        constexpr std::size_t kShortList = 4;
        if (current_.elements->empty())
            current_.elements->reserve(kShortList);
        return current_.elements->emplace_back();
    }

    Value& placeOfKey(Dictionary::Entries& members)
    {
        const std::size_t hash = key_.empty() ? 0 : key_.size() * 7 + static_cast<unsigned char>(key_.front());
        const std::uint64_t bit = std::uint64_t{1} << hash % 64;
        if (std::exchange(current_.keyBits, current_.keyBits | bit) & bit) {
            if (const auto known = std::ranges::find(members, key_, &DictionaryEntry::key); known != members.end())
                return known->value;
        }
        return members.emplace_back(NewEntry{key_}).value;
    }

    static constexpr int kLargestInteger = std::numeric_limits<int>::max();
    static constexpr int kSmallestInteger = std::numeric_limits<int>::min();

    const rapidjson::InsituStringStream& stream_;
    Value root_;
    Container current_;
    std::vector<Container> outer_;
    std::string_view key_;
    std::size_t lastObjectSize_ = 0;
};

namespace {

std::optional<Value> parseStrictly(std::string text)
{
    text.reserve(text.size() + kScanSlack);
    rapidjson::InsituStringStream stream(text.data());
    JsonTreeBuilder builder(stream);
    if (rapidjson::Reader().Parse<rapidjson::kParseInsituFlag>(stream, builder).IsError())
        return std::nullopt;
    return builder.takeRoot();
}

} // namespace

std::optional<Value> parseJson(std::string_view text)
{
    // Most texts need no escaping, so that pass is paid for only by those that do.
    std::string copy;
    copy.reserve(text.size() + kScanSlack);
    copy.assign(text);
    if (auto value = parseStrictly(std::move(copy)))
        return value;
    std::optional<std::string> escaped = escapeControlCharacters(text);
    if (!escaped)
        return std::nullopt;
    return parseStrictly(std::move(*escaped));
}

} // namespace engine

#include "engine/base/json.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 128;

/// The text with the control characters inside its strings escaped, which is how the reader wants them.
std::string escapeControlCharacters(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    bool inString = false;
    bool afterBackslash = false;
    for (const char c : text) {
        if (inString && static_cast<unsigned char>(c) < ' ') {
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
    std::from_chars(exponentText.begin(), exponentText.end(), exponent);
    return exponent < fractionDigits;
}

Value readNumber(std::string_view text)
{
    int integer = 0;
    if (const auto [end, error] = std::from_chars(text.begin(), text.end(), integer);
        error == std::errc() && end == text.end())
        return integer;

    double real = 0;
    std::from_chars(text.begin(), text.end(), real);
    if (!hasFraction(text))
        return Value(real).integer();
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(real, -kLargest, kLargest));
}

/// Builds the tree as the reader reports it. Every value is written straight to its final place.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    Value takeRoot() { return std::move(root_); }

    bool Null() { return true; }
    bool Bool(bool value) { return add(value); }
    bool RawNumber(const char* text, std::size_t length, bool /*copy*/) { return add(readNumber({text, length})); }
    bool String(const char* text, std::size_t length, bool /*copy*/) { return add(std::string_view(text, length)); }
    bool Key(const char* text, std::size_t length, bool /*copy*/)
    {
        open_.back().key.assign(text, length);
        return true;
    }
    bool StartObject()
    {
        // The records of a list are alike, so the one before tells how much room this one needs.
        Dictionary dictionary;
        dictionary.reserve(lastObjectSize_);
        return open(std::move(dictionary));
    }
    bool EndObject(std::size_t size)
    {
        constexpr std::size_t kLargestRecord = 64;
        lastObjectSize_ = std::min(size, kLargestRecord);
        return close();
    }
    bool StartArray() { return open(Array()); }
    bool EndArray(std::size_t /*size*/) { return close(); }

private:
    struct Container {
        Value value;
        std::string key;
    };

    bool open(Value container)
    {
        open_.push_back({std::move(container), {}});
        return open_.size() <= kMaxDepth;
    }

    bool close()
    {
        Value container = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(container));
    }

    bool add(Value value)
    {
        if (open_.empty())
            root_ = std::move(value);
        else if (Array* array = open_.back().value.ifArray())
            array->push_back(std::move(value));
        else
            open_.back().value.ifDictionary()->set(open_.back().key, std::move(value));
        return true;
    }

    Value root_;
    std::vector<Container> open_;
    std::size_t lastObjectSize_ = 0;
};

std::optional<Value> parseStrictly(std::string text)
{
    TreeBuilder builder;
    rapidjson::InsituStringStream stream(text.data());
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    if (rapidjson::Reader().Parse<kFlags>(stream, builder).IsError())
        return std::nullopt;
    return builder.takeRoot();
}

} // namespace

std::optional<Value> parseJson(std::string_view text)
{
    // Most texts need no escaping, so that pass is paid for only by those that do.
    if (auto value = parseStrictly(std::string(text)))
        return value;
    return parseStrictly(escapeControlCharacters(text));
}

} // namespace engine

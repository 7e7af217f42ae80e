#include "engine/base/value.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <class T>
const T& orEmpty(const T* content)
{
    static const T empty;
    return content ? *content : empty;
}

int saturate(double number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace

// The special members are defined here so that the recursive variant is instantiated once, not in every user.
Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary& other) = default;
Dictionary::Dictionary(Dictionary&& other) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary& other) = default;
Dictionary& Dictionary::operator=(Dictionary&& other) noexcept = default;
Dictionary::~Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<DictionaryEntry> entries)
{
    for (const auto& [key, value] : entries)
        set(key, value);
}

const Value& Dictionary::operator[](std::string_view key) const
{
    return orEmpty(find(key));
}

const Value* Dictionary::find(std::string_view key) const
{
    const auto entry = std::ranges::find(entries_, key, &DictionaryEntry::key);
    return entry == entries_.end() ? nullptr : &entry->value;
}

Value* Dictionary::find(std::string_view key)
{
    const auto entry = std::ranges::find(entries_, key, &DictionaryEntry::key);
    return entry == entries_.end() ? nullptr : &entry->value;
}

void Dictionary::set(std::string_view key, Value value)
{
    if (Value* present = find(key))
        *present = std::move(value);
    else
        entries_.push_back({std::string(key), std::move(value)});
}

void Dictionary::erase(std::string_view key)
{
    std::erase_if(entries_, [key](const DictionaryEntry& entry) { return entry.key == key; });
}

void Dictionary::reserve(std::size_t count)
{
    entries_.reserve(count);
}

std::size_t Dictionary::size() const
{
    return entries_.size();
}

const DictionaryEntry* Dictionary::begin() const
{
    return entries_.data();
}

const DictionaryEntry* Dictionary::end() const
{
    return entries_.data() + entries_.size();
}

bool Dictionary::operator==(const Dictionary& other) const
{
    return std::ranges::equal(entries_, other.entries_, [](const DictionaryEntry& a, const DictionaryEntry& b) {
        return a.key == b.key && a.value == b.value;
    });
}

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(value) {}
Value::Value(float value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Array array) : data_(std::move(array)) {}
Value::Value(Dictionary dictionary) : data_(std::move(dictionary)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

const std::string& Value::string() const
{
    return orEmpty(ifString());
}

const Array& Value::array() const
{
    return orEmpty(ifArray());
}

const Dictionary& Value::dictionary() const
{
    return orEmpty(ifDictionary());
}

float Value::number(float fallback) const
{
    switch (kind()) {
    case Kind::Integer: return static_cast<float>(*ifInt());
    case Kind::Float: return *ifFloat();
    case Kind::Double: return static_cast<float>(*ifDouble());
    default: return fallback;
    }
}

int Value::integer(int fallback) const
{
    switch (kind()) {
    case Kind::Integer: return *ifInt();
    case Kind::Float: return saturate(*ifFloat());
    case Kind::Double: return saturate(*ifDouble());
    default: return fallback;
    }
}

bool Value::boolean(bool fallback) const
{
    return ifBool() ? *ifBool() : fallback;
}

const Value& Value::at(std::size_t index) const
{
    const Array& elements = array();
    return orEmpty(index < elements.size() ? &elements[index] : nullptr);
}

bool Value::operator==(const Value& other) const
{
    return data_ == other.data_;
}

} // namespace engine

/*
 * Implements a value that holds one of several kinds, and a dictionary that keeps its entries in a
 * list in order of insertion. The kind tells which member of the value's storage is alive;
 * strings, arrays and dictionaries are built there with placement new and destroyed by hand, so
 * kind and content must change together. Copying and moving go through copyFrom() and moveFrom(),
 * which expect storage with nothing alive that needs destroying. Reads do not fail: a missing
 * entry or an unsuitable kind gives a shared empty object or the caller's fallback.
 */
#include "engine/base/value.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <class T>
const T& orEmpty(const T* content)
{
    // One for each type, kept until the program exits, so the returned reference outlives the
    // call.
    static const T empty;
    return content ? *content : empty;
}

int saturate(double number)
{
    using Limits = std::numeric_limits<int>;
    // Clamping comes first because casting a double outside the integer range is undefined. 3e9
    // becomes 2147483647; within the range the fraction is cut off, so -2.7 becomes -2.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace

// The special members are defined here so that the recursive containers are instantiated once, not in every user.
Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary& other) = default;
Dictionary::Dictionary(Dictionary&& other) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary& other) = default;
Dictionary& Dictionary::operator=(Dictionary&& other) noexcept = default;
Dictionary::~Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<DictionaryEntry> entries)
{
    // Going through set() keeps keys unique: for a=1, b=2, a=3 the result is a=3, b=2, with a
    // still in first place.
    for (const auto& [key, value] : entries)
        set(key, value);
}

const Value& Dictionary::operator[](std::string_view key) const
{
    // A missing key is not inserted; the answer is then the shared empty value.
    return orEmpty(find(key));
}

const Value* Dictionary::find(std::string_view key) const
{
    // A search from the front, so its cost grows with the number of entries. The pointer it yields
    // leads into the vector and holds only until an entry is added or erased.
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
    // A known key keeps its place in the order. The value came in as a parameter of its own, so
    // growth of the list cannot disturb it.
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
    // Order counts: the same entries in another order make an unequal dictionary.
    return std::ranges::equal(entries_, other.entries_, [](const DictionaryEntry& a, const DictionaryEntry& b) {
        return a.key == b.key && a.value == b.value;
    });
}

Value::Value() = default;
Value::Value(bool value) : kind_(Kind::Boolean)
{
    data_.boolean = value;
}
Value::Value(int value) : kind_(Kind::Integer)
{
    data_.integer = value;
}
Value::Value(float value) : kind_(Kind::Float)
{
    data_.real = value;
}
Value::Value(double value) : kind_(Kind::Double)
{
    data_.precise = value;
}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind_(Kind::String)
{
    // No string lives in the storage yet, so one is constructed there; plain assignment would act
    // on an object that does not exist.
    new (&data_.text) std::string(std::move(text));
}
Value::Value(Array array) : kind_(Kind::Array)
{
    new (&data_.elements) Array(std::move(array));
}
Value::Value(Dictionary dictionary) : kind_(Kind::Dictionary)
{
    new (&data_.members) Dictionary(std::move(dictionary));
}

Value::Value(const Value& other)
{
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
{
    moveFrom(other);
}

// The copy is made before anything here changes, so one that throws leaves this value as it was.
Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // The other may live inside this one, so it is copied before this one lets go of it.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        // The other may live inside this one: take it out first.
        Value taken(std::move(other));
        // The comparison counts on the kinds that need destroying standing from String onwards; a
        // new kind with a destructor belongs there too, and in destroy().
        if (kind_ >= Kind::String)
            destroy();
        moveFrom(taken);
    }
    return *this;
}

void Value::copyFrom(const Value& other)
{
    // Constructs without destroying, so a string, array or dictionary already held here would
    // leak. Arrays and dictionaries copy their elements in turn, which makes the copy deep.
    switch (other.kind_) {
    case Kind::String: new (&data_.text) std::string(other.data_.text); break;
    case Kind::Array: new (&data_.elements) Array(other.data_.elements); break;
    case Kind::Dictionary: new (&data_.members) Dictionary(other.data_.members); break;
    case Kind::Boolean: data_.boolean = other.data_.boolean; break;
    case Kind::Integer: data_.integer = other.data_.integer; break;
    case Kind::Float: data_.real = other.data_.real; break;
    case Kind::Double: data_.precise = other.data_.precise; break;
    case Kind::None: break;
    }
    // Set last: if a copy above throws, the kind does not claim content that was never built.
    kind_ = other.kind_;
}

/// The other keeps its kind, emptied, as a moved-from string or vector does.
void Value::moveFrom(Value& other) noexcept
{
    switch (other.kind_) {
    case Kind::String: new (&data_.text) std::string(std::move(other.data_.text)); break;
    case Kind::Array: new (&data_.elements) Array(std::move(other.data_.elements)); break;
    case Kind::Dictionary: new (&data_.members) Dictionary(std::move(other.data_.members)); break;
    case Kind::Boolean: data_.boolean = other.data_.boolean; break;
    case Kind::Integer: data_.integer = other.data_.integer; break;
    case Kind::Float: data_.real = other.data_.real; break;
    case Kind::Double: data_.precise = other.data_.precise; break;
    case Kind::None: break;
    }
    kind_ = other.kind_;
}

void Value::destroy() noexcept
{
    switch (kind_) {
    case Kind::String: data_.text.~basic_string(); break;
    case Kind::Array: data_.elements.~vector(); break;
    case Kind::Dictionary: data_.members.~Dictionary(); break;
    default: break;
    }
    // Marks the storage as vacant, so the old content is not destroyed a second time.
    kind_ = Kind::None;
}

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
    // A float has 24 significant bits, so large integers are rounded: 16777217 reads as 16777216.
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
    // Cuts towards zero and stops at the ends of the range: 2.9 reads as 2.
    case Kind::Float: return saturate(*ifFloat());
    case Kind::Double: return saturate(*ifDouble());
    default: return fallback;
    }
}

bool Value::boolean(bool fallback) const
{
    // The pointer is tested, not the flag, so a stored false is answered as false and not as the
    // fallback.
    return ifBool() ? *ifBool() : fallback;
}

const Value& Value::at(std::size_t index) const
{
    const Array& elements = array();
    // A value that is no array counts as an empty one, so every index is then past the end and
    // gives the shared empty value.
    return orEmpty(index < elements.size() ? &elements[index] : nullptr);
}

bool Value::operator==(const Value& other) const
{
    // Numbers of different kinds are unequal even when they agree in amount: integer 1 is not
    // float 1.
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::None: return true;
    case Kind::Boolean: return data_.boolean == other.data_.boolean;
    case Kind::Integer: return data_.integer == other.data_.integer;
    case Kind::Float: return data_.real == other.data_.real;
    case Kind::Double: return data_.precise == other.data_.precise;
    case Kind::String: return data_.text == other.data_.text;
    // Compares element by element through this same operator, down the whole tree.
    case Kind::Array: return data_.elements == other.data_.elements;
    case Kind::Dictionary: return data_.members == other.data_.members;
    }
    return false;
}

} // namespace engine

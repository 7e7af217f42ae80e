#pragma once

#include "engine/base/block_store.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;
struct DictionaryEntry;

using Array = std::vector<Value, StoredAllocator<Value>>;

/// Values by name, in the order in which the names were first set. Request digests depend on that order.
class Dictionary {
public:
    Dictionary();
    Dictionary(std::initializer_list<DictionaryEntry> entries);
    Dictionary(const Dictionary& other);
    Dictionary(Dictionary&& other) noexcept;
    Dictionary& operator=(const Dictionary& other);
    Dictionary& operator=(Dictionary&& other) noexcept;
    ~Dictionary();

    /// The value of `key`, or a none value, so that lookups chain: `answer["body"]["id"]`.
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    /// A key that is already there keeps its place.
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void reserve(std::size_t count);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const DictionaryEntry* begin() const;
    const DictionaryEntry* end() const;

    bool operator==(const Dictionary& other) const;

private:
    friend class JsonTreeBuilder;
    using Entries = std::vector<DictionaryEntry, StoredAllocator<DictionaryEntry>>;

    Entries entries_;
};

/// The in-memory form of JSON and of property lists. The kinds are distinct: the text "1", the integer 1 and the
/// float 1 are three different values.
class Value {
public:
    enum class Kind { None, Boolean, Integer, Float, Double, String, Array, Dictionary };

    Value();
    Value(bool value);
    Value(int value);
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array array);
    Value(Dictionary dictionary);
    /// Keeps a pointer from turning into a boolean.
    Value(const void*) = delete;
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value()
    {
        if (kind_ >= Kind::String)
            destroy();
    }

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }

    /// The content when the value is of exactly that kind; otherwise none.
    const bool* ifBool() const { return kind_ == Kind::Boolean ? &data_.boolean : nullptr; }
    const int* ifInt() const { return kind_ == Kind::Integer ? &data_.integer : nullptr; }
    const float* ifFloat() const { return kind_ == Kind::Float ? &data_.real : nullptr; }
    const double* ifDouble() const { return kind_ == Kind::Double ? &data_.precise : nullptr; }
    const std::string* ifString() const { return kind_ == Kind::String ? &data_.text : nullptr; }
    const Array* ifArray() const { return kind_ == Kind::Array ? &data_.elements : nullptr; }
    const Dictionary* ifDictionary() const { return kind_ == Kind::Dictionary ? &data_.members : nullptr; }
    Array* ifArray() { return kind_ == Kind::Array ? &data_.elements : nullptr; }
    Dictionary* ifDictionary() { return kind_ == Kind::Dictionary ? &data_.members : nullptr; }

    /// The content, or an empty one for a value of another kind.
    const std::string& string() const;
    const Array& array() const;
    const Dictionary& dictionary() const;
    /// A number of any of the three kinds; `fallback` for everything else.
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool boolean(bool fallback = false) const;

    /// A member or an element; a none value when there is no such thing.
    const Value& operator[](std::string_view key) const { return dictionary()[key]; }
    const Value& at(std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    friend class JsonTreeBuilder;

    /// Only strings and containers own anything, so every other kind is left with no call at all. A tagged union rather
    /// than a variant: parsed trees are made and dropped by the thousand, and the variant's visits cost more than the
    /// work that they dispatch.
    union Content {
        Content() {}
        ~Content() {}

        bool boolean;
        int integer;
        float real;
        double precise;
        std::string text;
        Array elements;
        Dictionary members;
    };

    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;
    void destroy() noexcept;

    Content data_;
    Kind kind_ = Kind::None;
};

struct DictionaryEntry {
    std::string key;
    Value value;
};

} // namespace engine

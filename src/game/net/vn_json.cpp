/*
 * Turns engine values into the game's own flavour of JSON and leaves parsing to the engine. The
 * writers append to one shared string and call each other through outputObject, which picks one by
 * the value's kind, so nesting is handled by recursion.
 */
#include "game/net/vn_json.h"

#include "engine/base/json.h"
#include "engine/io/files.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace velorn {
namespace {

void outputObject(const engine::Value& object, std::string& out);

void outputString(std::string_view text, std::string& out)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

// "%g" keeps six significant digits: 0.5 is written as 0.5, but 1234567.0 as 1.23457e+06. Numbers
// that must arrive whole have to be integers, which outputObject writes in full.
void outputReal(double number, std::string& out)
{
    std::array<char, 32> text{};
    // JSON has no way to write an infinity or a NaN.
    std::snprintf(text.data(), text.size(), "%g", std::isfinite(number) ? number : 0);
    out += text.data();
}

void outputArray(const engine::Array& array, std::string& out)
{
    out += '[';
    for (const engine::Value& element : array) {
        // The first element is known by its address, so the loop has to go by reference; a copy
        // would never match and would put a comma in front.
        if (&element != array.data())
            out += ',';
        outputObject(element, out);
    }
    out += ']';
}

void outputDictionary(const engine::Dictionary& dictionary, std::string& out)
{
    // A nested empty dictionary takes this path too: a member "a" holding one becomes {"a" : ""}.
    // An empty array stays [].
    if (dictionary.empty()) {
        outputString("", out);
        return;
    }
    out += '{';
    for (const engine::DictionaryEntry& entry : dictionary) {
        if (&entry != dictionary.begin())
            out += ',';
        outputString(entry.key, out);
        out += " : ";
        outputObject(entry.value, out);
    }
    out += '}';
}

void outputObject(const engine::Value& object, std::string& out)
{
    using Kind = engine::Value::Kind;
    switch (object.kind()) {
    case Kind::None: out += "null"; break;
    case Kind::Boolean: out += object.boolean() ? "true" : "false"; break;
    case Kind::Integer: out += std::to_string(object.integer()); break;
    // Widening to double does not show: 0.1f still prints as 0.1 with six digits.
    case Kind::Float: outputReal(*object.ifFloat(), out); break;
    case Kind::Double: outputReal(*object.ifDouble(), out); break;
    case Kind::String: outputString(object.string(), out); break;
    case Kind::Array: outputArray(object.array(), out); break;
    case Kind::Dictionary: outputDictionary(object.dictionary(), out); break;
    }
}

} // namespace

engine::Value VnJson::JSONObjectWithString(std::string_view text)
{
    return engine::parseJson(text).value_or(engine::Value());
}

engine::Value VnJson::JSONObjectFromFile(std::string_view path)
{
    return engine::Files::instance().readJson(path);
}

std::string VnJson::convertObject(const engine::Value& object)
{
    std::string text;
    outputObject(object, text);
    return text;
}

} // namespace velorn

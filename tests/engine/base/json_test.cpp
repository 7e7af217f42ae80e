/*
 * Checks the JSON reader, the values and dictionaries it builds, and the digest and Base64
 * helpers. Parsed results are compared with values built by hand, and since equality looks at kind
 * and order too, the expected side must match in both.
 */
#include "engine/base/digest.h"
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(EngineJson, ReadsEachKindOfValue)
{
    // 1e2 and 1.5e1 come out as integers, while 2.0 stays a float. Integers beyond 32 bits stop at
    // the nearest limit. Nulls inside lists and dictionaries are dropped, so [1, null, 2.0] has
    // two elements. A repeated key keeps its first place but takes its last value.
    const std::pair<std::string, Value> cases[] = {
        {"12", 12},
        {"-3", -3},
        {"1e2", 100},
        {"1.5e1", 15},
        {"2.0", 2.0f},
        {"1e-1", 0.1f},
        {"0.33333333333", 0.33333333333f},
        {"99999999999", 2147483647},
        {"3000000000", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"123456789012345678901234", 2147483647},
        {"-1234567890", -1234567890},
        {"-0.5", -0.5f},
        {"0.1", static_cast<float>(0.1)},
        {"123456.789012345", static_cast<float>(123456.789012345)},
        {"0.0000000000000001", static_cast<float>(1e-16)},
        {"1e-99999999999", 0.0f},
        {"true", true},
        {"null", Value()},
        {R"("7")", "7"},
        {R"("a\u0000\ud83d\ude00")", "a\0😀"s},
        {"[\"a\0b\"]"s, Array{"a\0b"s}},
        {"\"two\nlines \\\\\"", "two\nlines \\"},
        {"[\"tab\there\\\\\n\"]", Array{"tab\there\\\n"}},
        {"{\"a\nb\":-0.0,\"c\":[2.5E+0,-1.25e-1]}", Dictionary{{"a\nb", -0.0f}, {"c", Array{2.5f, -0.125f}}}},
        {R"({"a": [1], "b": 2, "a": {"a": 3}})", Dictionary{{"a", Dictionary{{"a", 3}}}, {"b", 2}}},
        {"[1, null, 2.0]", Array{1, 2.0f}},
        {"[ 2.0 ,1e1,-2.5e-1]", Array{2.0f, 10, -0.25f}},
        {R"({"a\"\u00e9b":1.0,"c":{"d":4e0}})", Dictionary{{"a\"\u00e9b", 1.0f}, {"c", Dictionary{{"d", 4}}}}},
        {R"({"z": 1, "gone": null, "a": {"b": []}})", Dictionary{{"z", 1}, {"a", Dictionary{{"b", Array()}}}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(parseJson(text) == expected) << text;
}

// The 100000 nested lists are well formed and refused for their depth alone. 1e999 is refused as
// well, unlike integers that are too large, which are clamped.
TEST(EngineJson, RefusesDamagedAndBottomlessTexts)
{
    // A backslash before a raw control character is no escape, whichever pass reads it.
    for (const std::string& text :
         {""s, "{"s, R"({"a" 1})"s, "[1] 2"s, "\"open"s, "1e999"s, "[\"\\\t\"]"s, "[\"\\\0\"]"s, "{\"a\\\nb\":1}"s,
          "[\"ok\n\",\"\\\n\"]"s, std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
}

TEST(EngineDictionary, KeepsTheOrderOfFirstInsertion)
{
    Dictionary dictionary{{"z", 1}, {"a", 2}};
    dictionary.set("z", 3);
    EXPECT_TRUE((dictionary == Dictionary{{"z", 3}, {"a", 2}}));
    EXPECT_FALSE((dictionary == Dictionary{{"a", 2}, {"z", 3}}));
    // Each lookup that finds nothing answers a none value, which can itself be searched further.
    EXPECT_TRUE(dictionary["absent"]["deeper"].at(3).isNone());
}

TEST(EngineValue, TakesAValueFromInsideItself)
{
    const std::string text = "a text too long to be kept inside the string";
    Value copied = Array{Dictionary{{"text", text}}};
    // The right side lives inside the array that this assignment replaces, so it must be secured
    // before the old contents go.
    copied = copied.at(0);
    EXPECT_TRUE(copied == (Dictionary{{"text", text}}));

    Value moved = Array{Array{text, 2}};
    moved = std::move(*moved.ifArray()->begin());
    EXPECT_TRUE(moved == (Array{text, 2}));

    Value kept = moved;
    moved = 1.5;
    // Giving one of two equal values new contents must leave the other as it was.
    EXPECT_TRUE(kept == (Array{text, 2}));
    EXPECT_EQ(moved.kind(), Value::Kind::Double);
    EXPECT_FALSE(Value(1) == Value(1.0f));
}

TEST(EngineDigest, MatchesKnownAnswersAndWrapsLines)
{
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(encodeBase64("a\0"s), "YQA=\n");
    // 54 bytes fill a line of 72 characters; the 55th starts a second line, with padding and its
    // own line break.
    EXPECT_EQ(encodeBase64(std::string(55, '\0')), std::string(72, 'A') + "\nAA==\n");
    // The sizes cover empty input, both lengths of padding, exactly one full line, and several
    // lines.
    for (const std::size_t size : {0, 1, 2, 54, 200})
        EXPECT_EQ(decodeBase64(encodeBase64(std::string(size, '\xF3'))), std::string(size, '\xF3'));
    EXPECT_EQ(decodeBase64("not base 64!"), "");
}

} // namespace
} // namespace engine

/*
 * Checks the JSON writer against exact texts, then writes and parses a value to see that it comes
 * back equal.
 */
#include "game/net/vn_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velorn {
namespace {

using engine::Array;
using engine::Dictionary;

TEST(VnJson, WritesTheFormThatTheServerDigests)
{
    // Keys keep their insertion order, and an empty dictionary becomes an empty string while an
    // empty array stays an array. Numbers get six significant digits, so 1234567 loses its last
    // one.
    const std::pair<engine::Value, std::string> cases[] = {
        {Dictionary{{"z", -1}, {"a", "x"}}, R"({"z" : -1,"a" : "x"})"},
        {Dictionary{{"none", Dictionary()}, {"list", Array()}}, R"({"none" : "","list" : []})"},
        {Array{0.5f, 0.1f, 100000.0f, 1234567.0f}, "[0.5,0.1,100000,1.23457e+06]"},
        {"one\ntwo", "\"one\ntwo\""},
        // JSON has no word for these: written as they are, the whole text would be unreadable.
        {Array{std::numeric_limits<double>::infinity(), std::nan("")}, "[0,0]"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(VnJson::convertObject(value), text);
}

TEST(VnJson, AnyTypedTextComesBack)
{
    const engine::Value typed = Dictionary{{"k\"ey", "a\"}\\ \\n\n\t\x01 穴\\"}};
    EXPECT_EQ(VnJson::JSONObjectWithString(VnJson::convertObject(typed)), typed);
    // Text that breaks off gives no value at all, not a partial one.
    EXPECT_TRUE(VnJson::JSONObjectWithString(R"({"a" : )").isNone());
}

} // namespace
} // namespace velorn

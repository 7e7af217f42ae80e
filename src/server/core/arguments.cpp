/*
 * Turns the loose JSON of a request into typed values or a `Refusal`. Single values go through
 * `at`, which refuses a missing key; lists go through `list`, which takes a missing key for an
 * empty list. `toInteger` and `toText` then check each value.
 */
#include "server/core/arguments.h"

#include "server/core/refusal.h"

#include <charconv>

namespace server {
namespace {

[[noreturn]] void refuse(const char* reason)
{
    throw Refusal{reason, ErrorCode::Malformed};
}

std::string toText(const Json& value)
{
    if (!value.is_string())
        refuse("a text was expected");
    return value.get<std::string>();
}

} // namespace

int toInteger(const Json& value)
{
    // Both forms become text, so that one strict parse serves them: 12 and "12" pass, while 1.5,
    // "12x", "" and a number too large for an int are refused.
    const std::string digits = value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
    const char* end = digits.data() + digits.size();
    int result = 0;
    if (const auto [stop, error] = std::from_chars(digits.data(), end, result); error != std::errc() || stop != end)
        refuse("an integer was expected");
    return result;
}

bool Arguments::has(const char* key) const
{
    return object_.contains(key);
}

const Json& Arguments::at(const char* key) const
{
    if (!has(key))
        refuse("an argument is missing");
    return object_.at(key);
}

const Json& Arguments::list(const char* key) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Json kNone = Json::array();
    if (!has(key) || isEmptyText(at(key)))
        return kNone;
    if (!at(key).is_array())
        refuse("a list was expected");
    return at(key);
}

int Arguments::integer(const char* key) const
{
    return toInteger(at(key));
}

std::string Arguments::text(const char* key) const
{
    return toText(at(key));
}

std::vector<std::string> Arguments::texts(const char* key) const
{
    std::vector<std::string> result;
    for (const Json& element : list(key))
        result.push_back(toText(element));
    return result;
}

std::vector<int> Arguments::integers(const char* key) const
{
    std::vector<int> result;
    for (const Json& element : list(key))
        result.push_back(toInteger(element));
    return result;
}

std::vector<Arguments> Arguments::objects(const char* key) const
{
    std::vector<Arguments> result;
    // Each result only refers to its element, so the request's JSON must outlive it.
    for (const Json& element : list(key))
        result.emplace_back(element);
    return result;
}

} // namespace server

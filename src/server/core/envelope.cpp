/*
 * Turns a request's enciphered header and scrambled body into JSON, and puts an answer's body back
 * into the same form. openHeader comes first, since openBody reads the scramble type, the body and
 * its digest from the header it returns. openBody leaves the type and the pattern in the channel,
 * and attachBody later scrambles with that pattern.
 */
#include "server/core/envelope.h"

#include "common/cipher.h"
#include "common/encoding.h"
#include "server/core/arguments.h"
#include "server/core/refusal.h"

namespace server {
namespace {

constexpr int kMaxDepth = 16;

[[noreturn]] void refuse(const char* reason)
{
    throw Refusal{reason, ErrorCode::Malformed};
}

std::string escapeControlCharacters(std::string_view text)
{
    std::string result;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString && static_cast<unsigned char>(c) < ' ')
            result += "\\u00" + common::toHex({&c, 1});
        else
            result += c;
        if (c == '"' && !escaped)
            inString = !inString;
        // A backslash that is itself escaped escapes nothing: in `\\"` the second one clears the
        // flag, so the quote ends the string.
        escaped = c == '\\' && !escaped;
    }
    return result;
}

// An empty optional stands for a body that is not scrambled, so that openBody's loop runs once for
// it, too.
std::vector<std::optional<common::ScramblePattern>> candidatePatterns(Context& context, const Channel& channel)
{
    if (channel.scrambleType == kBuiltInScramble)
        return {common::ScramblePattern::builtIn()};
    if (channel.scrambleType != kOwnScramble)
        return {std::nullopt};

    const auto patterns = patternsOf(context, channel.uid);
    if (patterns.empty())
        throw Refusal{"no pattern was handed out", ErrorCode::SessionLost};
    return {patterns.begin(), patterns.end()};
}

} // namespace

Json parseGameJson(std::string_view text)
{
    // Copying and printing a value recurse, so its depth must be bounded.
    const auto checkDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            refuse("nested too deeply");
        return true;
    };
    Json json = Json::parse(escapeControlCharacters(text), checkDepth, false);
    if (json.is_discarded())
        refuse("not JSON");
    return json;
}

Json openHeader(const Channel& channel, const std::string& sealed)
{
    const std::string text = common::decrypt(channel.key, sealed);
    if (text.empty())
        throw Refusal{"the header cannot be deciphered", ErrorCode::SessionLost};
    return parseGameJson(text);
}

Json openBody(Context& context, Channel& channel, const Json& header)
{
    const Arguments fields(header);
    channel.scrambleType = fields.integer("vm");
    const auto bytes = common::decodeBase64(fields.text("vb"));
    if (!bytes)
        refuse("the body is not Base64");

    for (const auto& pattern : candidatePatterns(context, channel)) {
        std::string text = pattern ? common::unscramble(*bytes, *pattern) : *bytes;
        // A text of spaces alone becomes empty: the search gives npos, and npos + 1 wraps to 0.
        // The digest is compared after this trim.
        text.erase(text.find_last_not_of(' ') + 1);
        if (common::md5Hex(text) != fields.text("vh"))
            continue;

        channel.pattern = pattern;
        // The game writes an empty dictionary as an empty string.
        const Json body = text.empty() ? Json("") : parseGameJson(text);
        if (!body.is_object() && !isEmptyText(body))
            refuse("the body is not an object");
        return body.is_object() ? body : Json::object();
    }
    refuse("the body does not match its digest");
}

void attachBody(Json& envelope, const Channel& channel, const Json& body)
{
    const std::string text = body.dump();
    envelope["vb"] = common::encodeBase64(channel.pattern ? common::scramble(text, *channel.pattern) : text);
    envelope["vh"] = common::md5Hex(text);
}

} // namespace server

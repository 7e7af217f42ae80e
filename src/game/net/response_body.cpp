/*
 * Turns the scrambled payload of a server answer into a parsed value inside the same answer: the
 * text is decoded, cut down to its JSON part and parsed.
 */
#include "game/net/response_body.h"

#include "engine/base/digest.h"
#include "game/net/vn_http_proxy.h"
#include "game/net/vn_json.h"
#include "game/tools/vn_string_tool.h"

namespace velorn {

std::string_view cutJsonText(std::string_view text)
{
    const std::size_t start = text.find_first_of("{[");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);

    const char opening = text.front();
    // Only brackets of the first one's kind are counted. In x{"a":[1]}y the square brackets are
    // passed over, depth goes from 1 to 0 at the brace, and {"a":[1]} is returned.
    const char closing = opening == '{' ? '}' : ']';
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        // Inside a string a backslash also skips the byte after it, so an escaped quote never gets
        // here to end the string.
        if (byte == '"')
            inString = !inString;
        else if (inString)
            at += byte == '\\';
        else if (byte == opening)
            ++depth;
        else if (byte == closing && --depth == 0)
            return text.substr(0, at + 1);
    }
    return text;
}

void unwrapResponseBody(engine::Dictionary& response)
{
    const std::string* scrambled = response["vb"].ifString();
    if (!scrambled || !response["vh"].ifString() || response.contains("body"))
        return;
    const std::string text = VnHttpProxy::getInstance().decodeScramble(engine::decodeBase64(*scrambled));
    engine::Value body = VnJson::JSONObjectWithString(VnStringTool::trim(cutJsonText(text)));
    // Text that does not parse leaves the answer without a body.
    if (!body.isNone())
        response.set("body", std::move(body));
}

} // namespace velorn

/*
 * Builds HTML as plain strings, from single elements up to a whole page. Text is escaped at the
 * point where it enters the markup, while inner HTML passes through untouched, so callers nest
 * finished pieces and hand plain text to the functions that escape it.
 */
#include "server/http/html.h"

#include "common/encoding.h"

#include <cctype>

namespace server::html {
namespace {

constexpr std::string_view kStyleSheet = R"(
html { background: #2B1D16; }
body { margin: 0; padding: 24px; color: #F4E6C8; font: 26px/1.45 sans-serif; }
h1 { margin: 0 0 20px; color: #F5B83D; font-size: 38px; text-align: center; }
h2 { margin: 24px 0 4px; color: #F5B83D; font-size: 28px; }
p { margin: 0 0 16px; }
.panel { max-width: 640px; margin: 0 auto; padding: 24px; border-radius: 16px; background: #4A3426; }
.code { padding: 14px 0; border-radius: 16px; background: #2B1D16; font-size: 44px; text-align: center; }
.warning { padding: 12px 20px; border-radius: 16px; background: #D9503F; }
.keys { text-align: center; }
a { border-radius: 16px; font-size: 30px; line-height: 80px; text-align: center; text-decoration: none; }
.main, .other { display: block; margin-top: 16px; }
.main { background: #F5B83D; color: #2B1D16; font-weight: bold; }
.other, .key { background: #2FA89A; color: #FFFFFF; }
.key { display: inline-block; width: 30%; margin: 6px 1%; }
)";

} // namespace

// Replaces each special character by its decimal code, so '<' becomes a reference to 60. A single
// pass keeps the ampersands it adds from being escaped again. Quotes are included because results
// also go inside quoted attributes.
std::string escape(std::string_view text)
{
    constexpr std::string_view kSpecial = "&<>\"'";
    std::string result;
    for (const char c : text) {
        if (kSpecial.find(c) == std::string_view::npos)
            result += c;
        else
            result += "&#" + std::to_string(c) + ';';
    }
    return result;
}

std::string percentEncode(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 can
        // be. Such bytes are encoded one by one, and "a b" becomes "a%20b".
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
            result += c;
        else
            result += '%' + common::toHex({&c, 1});
    }
    return result;
}

std::string element(std::string_view tag, std::string_view inner, std::string_view style)
{
    const std::string name(tag);
    const std::string attribute = style.empty() ? "" : " class=\"" + escape(style) + '"';
    return '<' + name + attribute + '>' + std::string(inner) + "</" + name + '>';
}

std::string paragraph(std::string_view text, std::string_view style)
{
    return element("p", escape(text), style);
}

std::string link(std::string_view address, std::string_view label, std::string_view style)
{
    // The address is escaped as a whole for the attribute; values in its query must already be
    // percent-encoded.
    return "<a class=\"" + escape(style) + "\" href=\"" + escape(address) + "\">" + escape(label) + "</a>";
}

std::string page(std::string_view title, std::string_view inner)
{
    // The style sheet goes in unescaped, since browsers do not decode character references inside
    // a style element.
    const std::string head =
        "<meta charset=\"utf-8\">" + element("title", escape(title)) + element("style", kStyleSheet);
    const std::string body = element("h1", escape(title)) + element("div", inner, "panel");
    return "<!DOCTYPE html>" + element("html", element("head", head) + element("body", body));
}

} // namespace server::html

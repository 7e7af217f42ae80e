#pragma once

#include <string>
#include <string_view>

namespace server::html {

std::string escape(std::string_view text);

/// For a value in an address's query.
std::string percentEncode(std::string_view text);

/// `inner` is HTML; everything else here is plain text.
std::string element(std::string_view tag, std::string_view inner, std::string_view style = {});
std::string paragraph(std::string_view text, std::string_view style = {});
std::string link(std::string_view address, std::string_view label, std::string_view style);

/// A whole page in the game's look. The styles are "code", "warning", "main", "other" and "key".
std::string page(std::string_view title, std::string_view inner);

} // namespace server::html

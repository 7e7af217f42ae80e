#pragma once

#include <string_view>

namespace engine {
class Dictionary;
}

namespace velorn {

/// The first JSON object or array in the text, up to its closing bracket or, lacking one, to the end. Brackets inside
/// its strings do not count. Empty when the text has neither.
std::string_view cutJsonText(std::string_view text);

/// Stores an answer's scrambled payload ("vb") as its "body", unless it has one. The digest ("vh") must be there, but
/// is not compared: the envelope's cipher already vouches for the content.
void unwrapResponseBody(engine::Dictionary& response);

} // namespace velorn

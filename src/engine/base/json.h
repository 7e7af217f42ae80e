#pragma once

#include "engine/base/value.h"

#include <optional>
#include <string_view>

namespace engine {

/// Reads a JSON text; none when it is malformed or nested absurdly deep.
///
/// Members keep the text's order. A null is a none value at the root and is left out of objects and arrays. A number
/// written without a fraction once its exponent is applied (12, 1e2, 1.5e1) is an integer, clamped to 32 bits; any
/// other (2.0 too) is a float. Strings may hold raw line feeds and other control characters, though not
/// right after a backslash.
std::optional<Value> parseJson(std::string_view text);

} // namespace engine

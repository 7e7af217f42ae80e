#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <iosfwd>

// How a failed expectation shows the engine's values.

namespace engine {

void PrintTo(Color color, std::ostream* out);
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Rect rect, std::ostream* out);

} // namespace engine

/*
 * Writes engine values as readable text for GoogleTest, which finds PrintTo by argument-dependent
 * lookup and so needs these overloads in the values' own namespace.
 */
#include "driver/engine_printers.h"

#include <ostream>

namespace engine {

// Unary plus promotes a channel to int, so that a byte prints as a number and not as a character.
void PrintTo(Color color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void PrintTo(Point point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

void PrintTo(Rect rect, std::ostream* out)
{
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

} // namespace engine

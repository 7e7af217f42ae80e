/*
 * Draws numbers from the C library's shared lrand48() state, so each draw here shifts what later
 * callers get.
 */
#include "game/tools/vn_rand_tool.h"

#include "engine/base/clock.h"

#include <cstdlib>

namespace velorn {

void VnRandTool::initRandom()
{
    srand48(engine::wallClockSeconds());
}

int VnRandTool::makeRandom(int offset)
{
    return static_cast<int>(offset + lrand48());
}

int VnRandTool::randFromRange(int base, int span)
{
    // Drawn even for an empty span, so the generator advances by one either way.
    const int number = makeRandom();
    return span > 0 ? base + number % span : base;
}

int VnRandTool::randBinaryTreeFromRange(int base, int span)
{
    while (span > 1) {
        // With a span of 3, `base` comes up half the time and the other two numbers a quarter
        // each.
        const int half = span / 2;
        if (makeRandom() % 2 != 0) {
            base += half;
            span -= half;
        } else {
            span = half;
        }
    }
    return base;
}

} // namespace velorn

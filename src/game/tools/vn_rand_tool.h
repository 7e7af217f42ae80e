#pragma once

namespace velorn {

/// Numbers from the process-wide generator, which every repository save reseeds and the clock advances once a frame.
class VnRandTool {
public:
    /// Seeds the generator with the time in seconds.
    static void initRandom();
    /// `offset` plus the next number, which lies in 0 .. 2^31 - 1.
    static int makeRandom(int offset = 0);
    /// A number in base .. base + span - 1; `base` when the span is empty.
    static int randFromRange(int base, int span);
    /// The same range, drawn by halving it with a fair coin: uneven unless the span is a power of two.
    static int randBinaryTreeFromRange(int base, int span);
};

} // namespace velorn

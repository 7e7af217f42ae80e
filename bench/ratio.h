#pragma once

#include <string>

namespace bench {

/// Has the time of one benchmark, divided by that of another, printed after the run. Define one beside the benchmarks.
struct Ratio {
    Ratio(std::string title, std::string measured, std::string reference, double goal);

    std::string title;
    /// The names of the two benchmarks.
    std::string measured;
    std::string reference;
    /// The most that we are content with.
    double goal;
};

/// A figure that is not a time, found by a benchmark while it runs, printed after the ratios.
struct Figure {
    static void report(std::string title, double value, double goal);

    std::string title;
    double value;
    /// The most that we are content with.
    double goal;
};

} // namespace bench

#include "ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace bench {
namespace {

std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> all;
    return all;
}

std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

void printLine(const std::string& title, double value, double goal)
{
    std::printf("%-64s %5.2f  (goal: at most %g%s)\n", title.c_str(), value, goal, value > goal ? ", MISSED" : "");
}

/// Prints the usual table, and then the ratios between the medians of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            ConsoleReporter::ReportRuns({run});
            if (!run.error_occurred)
                seconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        std::puts("");
        for (const Ratio& ratio : ratios()) {
            if (!seconds_.contains(ratio.measured) || !seconds_.contains(ratio.reference))
                continue;
            printLine(ratio.title, seconds_[ratio.measured] / seconds_[ratio.reference], ratio.goal);
        }
        for (const Figure& figure : figures())
            printLine(figure.title, figure.value, figure.goal);
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

Ratio::Ratio(std::string title, std::string measured, std::string reference, double goal)
    : title(std::move(title)), measured(std::move(measured)), reference(std::move(reference)), goal(goal)
{
    ratios().push_back(*this);
}

void Figure::report(std::string title, double value, double goal)
{
    figures().push_back({std::move(title), value, goal});
}

} // namespace bench

int main(int argc, char** argv)
{
    // Short repetitions in a shuffled order, so that a busy machine slows both sides of a ratio alike.
    std::vector<std::string> defaults{"--benchmark_repetitions=15", "--benchmark_min_time=0.15",
                                      "--benchmark_enable_random_interleaving=true",
                                      "--benchmark_display_aggregates_only=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& argument : defaults)
        arguments.push_back(argument.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

#include "ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

void printFailure(const std::string& title, const std::string& why)
{
    std::printf("%-64s FAILED (%s)\n", title.c_str(), why.c_str());
}

/// Prints the usual table, and then the ratios between the medians of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The repetitions come first, and then, when two or more have succeeded, their aggregates.
        const auto succeeded = std::ranges::count_if(runs, [](const Run& run) { return !run.error_occurred; });
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const bool isAggregate = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred)
                failures_[name] = run.error_message;
            else if (!isAggregate || run.aggregate_name == "median")
                seconds_[name] = secondsOf(run);
            if (isAggregate ? run.aggregate_name == "median" : run.error_occurred || succeeded < 2)
                ConsoleReporter::ReportRuns({run});
        }
    }

    void Finalize() override
    {
        std::puts("");
        for (const Ratio& ratio : ratios()) {
            // Neither side may have run at all, when the benchmarks are chosen by name.
            if (seconds_.contains(ratio.measured) && seconds_.contains(ratio.reference))
                printLine(ratio.title, seconds_[ratio.measured] / seconds_[ratio.reference], ratio.goal);
            else if (failures_.contains(ratio.measured) || failures_.contains(ratio.reference))
                printFailure(ratio.title, failures_.contains(ratio.measured) ? failures_[ratio.measured]
                                                                             : failures_[ratio.reference]);
        }
        for (const Figure& figure : figures())
            printLine(figure.title, figure.value, figure.goal);
        // Some are told all the same, by the repetitions that succeeded.
        for (const auto& [name, why] : failures_)
            std::printf("%s: a repetition failed (%s)\n", name.c_str(), why.c_str());
    }

private:
    static double secondsOf(const Run& run)
    {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, std::string> failures_;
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
    // A line at a time, so that whatever the driver reported before a crash is in the log too.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Short repetitions in a shuffled order, so that a busy machine slows both sides of a ratio alike. The reporter
    // shows the medians alone.
    std::vector<std::string> defaults{"--benchmark_repetitions=15", "--benchmark_min_time=0.15",
                                      "--benchmark_enable_random_interleaving=true"};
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

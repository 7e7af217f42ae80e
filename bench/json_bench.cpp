/*
 * Times two parsers on the same generated text of 1,000 records: the engine's parseJson, and
 * RapidJSON's own document tree. Each benchmark builds the text before its loop, so that only the
 * parsing counts, and marks itself as failed when the text cannot be read. The ratio at the end
 * finds both times by the names of the functions.
 */
#include "engine/base/json.h"
#include "ratio.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

namespace {

/// A long list of records, like a master table or a well-stocked player's units.
std::string unitList()
{
    constexpr int kUnits = 1000;
    std::string text = R"({"error":{"code":0},"my_unit_list":[)";
    for (int i = 0; i < kUnits; ++i) {
        // Distinct ids, from 1 for the first record to 999 * 37 + 1 = 36,964 for the last.
        const std::string number = std::to_string(i * 37 + 1);
        text.append(i == 0 ? "" : ",").append(R"({"id":")").append(number).append(R"(","master_id":)").append(number);
        text.append(R"(,"name":"Lantern Bearer )").append(number).append(R"(","level":12,"exp":)").append(number);
        text.append(R"(,"rate":1.25,"favorite":false,"skills":[101,2040,0],)");
        text.append(R"("text":"Lights the shaft for three rows, and never once complains."})");
    }
    return text + "]}";
}

void jsonToContainers(benchmark::State& state)
{
    const std::string text = unitList();
    for ([[maybe_unused]] auto iteration : state) {
        if (!engine::parseJson(text))
            state.SkipWithError("unreadable");
    }
}

void jsonToRapidJsonDom(benchmark::State& state)
{
    const std::string text = unitList();
    for ([[maybe_unused]] auto iteration : state) {
        // The document is a temporary, so the time includes freeing its tree.
        if (rapidjson::Document().Parse(text.c_str()).HasParseError())
            state.SkipWithError("unreadable");
    }
}

BENCHMARK(jsonToContainers)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(jsonToRapidJsonDom)->UseRealTime()->Unit(benchmark::kMicrosecond);

const bench::Ratio kAgainstDom("JSON text to containers / RapidJSON's DOM", "jsonToContainers", "jsonToRapidJsonDom",
                               1.5);

} // namespace

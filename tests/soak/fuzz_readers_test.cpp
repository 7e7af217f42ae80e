#include "fuzz/readers.h"
#include "soak/soak_size.h"

#include <gtest/gtest.h>

#include <random>

namespace fuzz {
namespace {

/// The short run of ./dev soak fuzz: each reader takes its seeds, and a few hundred of their mutants, without a report.
class FuzzReaders : public testing::TestWithParam<const char*> {};

TEST_P(FuzzReaders, TakeTheirSeedsAndTheirMutants)
{
    const Reader* reader = prepareReader(GetParam());
    ASSERT_TRUE(reader);
    const std::vector<std::string> seeds = reader->seeds();
    ASSERT_FALSE(seeds.empty());
    std::mt19937 random(test::soakSize("OMBRY_SOAK_SEED", 1));
    for (const std::string& seed : seeds) {
        // A seed that the packing has left empty gives the fuzzer nothing to start from.
        ASSERT_GT(seed.size(), 1u);
        reader->read(seed);
        constexpr int kMutants = 60;
        for (int mutant = 0; mutant < kMutants; ++mutant) {
            std::string bytes = seed;
            switch (random() % 3) {
            case 0: bytes.resize(random() % bytes.size()); break;
            case 1: bytes[random() % bytes.size()] ^= static_cast<char>(1u << (random() % 8)); break;
            default: bytes.insert(random() % bytes.size(), bytes.substr(random() % bytes.size(), random() % 16));
            }
            reader->read(bytes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzReaders,
                         testing::Values("json", "stored", "answer", "package", "table", "story", "request"),
                         [](const auto& reader) { return std::string(reader.param); });

} // namespace
} // namespace fuzz

#include "engine/base/block_store.h"
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace engine {
namespace {

TEST(EngineBlockStore, ServesABlockOnlyToRequestsThatItFits)
{
    if (!block_store::kKeepsBlocks)
        GTEST_SKIP() << "the store keeps nothing for the address checker";
    // Each pair shares a shelf, and the next pair's first size does not fit the one before.
    const std::pair<std::size_t, std::size_t> sameShelf[] = {{1, 16}, {17, 32}, {641, 656}, {4081, 4096}};
    for (const auto& [given, taken] : sameShelf) {
        void* block = block_store::take(given);
        block_store::give(block, given);
        void* again = block_store::take(taken);
        EXPECT_EQ(again, block) << given << " then " << taken;
        std::memset(again, 0x5A, taken);

        block_store::give(again, taken);
        void* larger = block_store::take(taken + 1);
        EXPECT_NE(larger, again) << taken + 1;
        block_store::give(larger, taken + 1);
        block_store::give(block_store::take(taken), taken);
    }
}

TEST(EngineBlockStore, TakesBackBlocksOnAnyThread)
{
    const std::string text = R"({"list": [{"a": [1, 2]}, {"b": [3]}], "more": {"c": {"d": []}}})";
    for (int round = 0; round < 3; ++round) {
        // Made here, dropped there, and the other thread ends with the blocks that it kept.
        std::optional<Value> tree = parseJson(text);
        ASSERT_TRUE(tree);
        std::thread([taken = std::move(*tree)]() mutable { taken = Value(); }).join();
        EXPECT_TRUE(parseJson(text) == parseJson(text));
    }
}

} // namespace
} // namespace engine

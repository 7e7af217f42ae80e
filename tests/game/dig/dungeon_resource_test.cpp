/*
 * Builds dungeon files number by number in a temporary package and checks what loading makes of
 * them. A load fills two places: the block table behind the static functions of dig_block, and the
 * map templates that the resource keeps. The tests can load several times with one resource, which
 * shows what a refused file leaves behind.
 */
#include "driver/miss_watch.h"
#include "driver/temporary_directory.h"
#include "engine/io/files.h"
#include "game/dig/dig_block.h"
#include "game/dig/dungeon_resource.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using testing::ElementsAre;

const std::string kSectionHeader(4, 'H');
const std::string kRecordHeader(32, 'R');

// Writes the low 16 bits of each number, low byte first, so -1 becomes FF FF and 60000 has the
// same bytes as -5536.
std::string words(const std::vector<int>& numbers)
{
    std::string bytes;
    for (const int number : numbers)
        bytes += {static_cast<char>(number), static_cast<char>(number >> 8)};
    return bytes;
}

// One record of eleven numbers: kind, type, param, color, cost, level and five graphics.
std::string block(int kind, int type, int cost)
{
    return words({kind, type, 7, 2, cost, 3, 11, 12, 13, 14, 15});
}

// The blocks must bring their own closing -1 unless they fill the table. A template is its id, two
// dimensions and then its cells.
std::string recordFile(const std::string& blocks, const std::vector<int>& oneTemplate)
{
    return kSectionHeader + blocks + kSectionHeader + words({1}) + kRecordHeader + words(oneTemplate) + kSectionHeader +
           words({1}) + kRecordHeader + words({1, 4, 5, 6});
}

class DigDataFiles : public testing::Test {
protected:
    // The names include a number too large for an int and a name with a comma in it. The line with
    // -1 ends the list, so record 2 stays without a name.
    DigDataFiles()
    {
        engine::Files::instance().setRoots(package.path(), package.path());
        package.write("dig/blocks.qvd", "0,Soil\n9999999999999,Nowhere\n1,Mole, the\n80,Late\n-1,\n2,After the end\n");
    }

    bool load(const std::string& bytes)
    {
        package.write("dig/dungeon.qvd", bytes);
        return resource.load();
    }

    test::TemporaryDirectory package;
    test::MissWatch misses;
    DungeonResource resource;
};

TEST_F(DigDataFiles, FillTheBlockTableAndPackTheTemplates)
{
    // Places 0 and 1 in this order get the first two names, whatever their kinds. Kinds 2048 and
    // -7 lie outside the table.
    const std::string blocks = block(5, 1, -5) + block(300, block_type::kEnemy, 3) + block(6, block_type::kVein, 4) +
                               block(301, block_type::kEnemy, 32767) + block(2048, 1, 1) + block(-7, 1, 1);
    ASSERT_TRUE(load(recordFile(blocks + words({-1}), {9, 2, 2, 5, 300, block_kind::kWarningStart, 60000})));

    EXPECT_EQ(dig_block::getName(5), "Soil") << "a name goes by the record's place";
    EXPECT_EQ(dig_block::getName(300), "Mole, the");
    EXPECT_EQ(dig_block::getName(6), "");
    EXPECT_EQ(std::tuple(dig_block::getParam(5), dig_block::getColor(5), dig_block::getLevel(5)), std::tuple(7, 2, 3));
    // The kind starts at bit 18 and hit points have the 18 bits below. An enemy has ten times its
    // cost, here 327670, which is capped at 262143.
    EXPECT_EQ(dig_block::get(301), 301 << 18 | 0x3FFFF) << "hit points must not spill into the kind";
    EXPECT_EQ(dig_block::getType(2048), 0);

    EXPECT_EQ(dig_block::getGrpNo(5, 0), 11);
    // An index past the end gives the last graphic: the fifth for a plain block, the second for a
    // vein. An enemy has none.
    EXPECT_EQ(dig_block::getGrpNo(5, 9), 15);
    EXPECT_EQ(dig_block::getGrpNo(6, 0), 11);
    EXPECT_EQ(dig_block::getGrpNo(6, 9), 12);
    EXPECT_EQ(dig_block::getGrpNo(300, 1), -1);

    ASSERT_TRUE(resource.getMapTemplate(9));
    // A cost of -5 is raised to 1 hit point, and the enemy's cost of 3 gives 30. The number 60000
    // is no kind and turns into 255.
    EXPECT_THAT(resource.getMapTemplate(9)->cells, ElementsAre(5 << 18 | 1, 300 << 18 | 30, 256 << 18, 255 << 18));
    EXPECT_FALSE(resource.getMapTemplate(10));
}

TEST_F(DigDataFiles, NeedNoTerminatorAfterAFullTableAndNameOnlyItsFirstEightyRecords)
{
    std::string blocks;
    for (int kind = 0; kind < dig_block::kKindCount; ++kind)
        blocks += block(kind, 1, 2);
    ASSERT_TRUE(load(recordFile(blocks, {9, 1, 1, 2047})));

    EXPECT_THAT(resource.getMapTemplate(9)->cells, ElementsAre(2047 << 18 | 2));
    EXPECT_EQ(resource.getBlockName(80), "Late");
    EXPECT_EQ(dig_block::getName(80), "");
}

TEST_F(DigDataFiles, ThatAreCutShortOrOversizedChangeNothing)
{
    ASSERT_TRUE(load(recordFile(block(5, 1, 4) + words({-1}), {9, 1, 1, 5})));
    misses.expect("unreadable: dig/dungeon.qvd");

    const std::string otherBlocks = block(5, 2, 8) + words({-1});
    const std::string whole = recordFile(otherBlocks, {10, 1, 1, 5});
    // Every shorter length must fail, including those that cut the file after its blocks have been
    // read.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(load(whole.substr(0, length))) << length;
    // All 7 x 52 cells are present, so it is the size that gets this file refused and not a lack
    // of bytes.
    std::vector<int> oversized(3 + 7 * 52, 5);
    oversized[1] = 7;
    oversized[2] = 52;
    EXPECT_FALSE(load(recordFile(otherBlocks, oversized)));

    // Still 4 and not the 8 of the refused files: nothing may be stored before the whole file has
    // been read.
    EXPECT_EQ(dig_block::getCost(5), 4);
    EXPECT_TRUE(resource.getMapTemplate(9));
}

} // namespace
} // namespace velorn

/*
 * Checks how raw table bytes become enemy parameters: which records are kept, and what becomes of
 * numbers outside their range. A record is written at fixed byte offsets, put behind a four-byte
 * head and given to readEnemyParams(). The expectations then look at the parsed values alone.
 */
#include "game/dig/enemy/enemy_param.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velorn {
namespace {

/// One record of an enemy table, built field by field.
class EnemyRecord {
public:
    EnemyRecord(int index, std::vector<EnemyScriptEntry> script)
    {
        bytes.replace(8, 9, "mud_slime");
        put(0, index).put(4, 1);
        // A full script of 50 entries leaves no room for a closing entry, so none is added.
        if (script.size() < common::enemy_file::kScriptLength)
            script.push_back({});
        std::size_t offset = 8784;
        for (const EnemyScriptEntry& entry : script) {
            put(offset, static_cast<int>(entry.command)).put(offset + 4, entry.argument).put(offset + 8, entry.wait);
            offset += 12;
        }
    }

    EnemyRecord& put(std::size_t offset, int value)
    {
        std::memcpy(&bytes[offset], &value, sizeof value);
        return *this;
    }

    std::string bytes = std::string(9384, '\0');
};

TEST(DigEnemyTable, KeepsOnlyWholeRecordsWithAnIndexInRange)
{
    const auto record = [](int index) { return EnemyRecord(index, {}).bytes; };
    // The last record lacks its first byte and is dropped as incomplete; -1 and 256 fall just
    // outside the index range.
    const auto records = readEnemyParams("head" + record(-1) + record(255) + record(256) + record(7).substr(1));

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].index, 255);
    EXPECT_EQ(records[0].pictureFile(0), "enemy/mud_slime.qvp");
    EXPECT_EQ(records[0].pictureFile(1), "enemy/mud_slime2.qvp");
    EXPECT_TRUE(readEnemyParams("he").empty());
}

TEST(DigEnemyTable, HoldsWildNumbersToWhatTheTablesCanTake)
{
    EnemyRecord wild(1, std::vector(50, EnemyScriptEntry{EnemyCommand::Pause, 0, 1}));
    // The picture count; the frame counts of the first two animations; the first frame's cell and its two stretches.
    wild.put(4, 99).put(52, 100000).put(52 + 728, -5).put(56, 200).put(296, 138).put(536, 108);
    const tagEnemyParam record = readEnemyParams("head" + wild.bytes).at(0);

    EXPECT_EQ(record.pictureCount, 4);
    // The record holds 50 pauses and no end, so this End has to come from the reader.
    EXPECT_EQ(record.script.back().command, EnemyCommand::End);
    EXPECT_EQ(record.animations[1].frameAt(77).cell, 0);
    // Step 481 is two rounds of 240 steps and one more, so the first frame is due again.
    const EnemyFrame frame = record.animations[0].frameAt(2 * 240 + 1);
    EXPECT_EQ(frame.cell, 200 % 16);
    // Both stretches fit (value - 128) / 100: 138 gives 0.1 and 108 gives -0.2.
    EXPECT_FLOAT_EQ(frame.stretchX, 0.1f);
    EXPECT_FLOAT_EQ(frame.stretchY, -0.2f);
}

} // namespace
} // namespace velorn

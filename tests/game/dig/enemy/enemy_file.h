/*
 * Builds the raw bytes of one enemy record, so that a test can feed the table reader numbers of
 * its own choosing.
 */
#pragma once

#include "game/dig/enemy/enemy_param.h"

#include <bit>
#include <cstring>

namespace test {

/// One record of an enemy table, built field by field.
class EnemyRecord {
public:
    EnemyRecord(int index, std::vector<velorn::EnemyScriptEntry> script,
                velorn::EnemyBehaviour behaviour = velorn::EnemyBehaviour::Single)
    {
        bytes.replace(8, 9, "mud_slime");
        put(0, index).put(4, 1).put(40, std::bit_cast<int>(1.0f)).put(44, static_cast<int>(behaviour));
        if (script.size() < common::enemy_file::kScriptLength)
            script.push_back({});
        // An entry takes 12 bytes, so the 600 bytes from 8784 to the end hold 50 of them.
        std::size_t offset = 8784;
        for (const velorn::EnemyScriptEntry& entry : script) {
            put(offset, static_cast<int>(entry.command)).put(offset + 4, entry.argument).put(offset + 8, entry.wait);
            offset += 12;
        }
    }

    EnemyRecord& put(std::size_t offset, int value)
    {
        // memcpy needs no aligned offset; offset + 4 must stay within the 9384 bytes.
        std::memcpy(&bytes[offset], &value, sizeof value);
        return *this;
    }

    std::string bytes = std::string(9384, '\0');
};

} // namespace test

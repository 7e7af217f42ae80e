#pragma once

#include "common/enemy_script.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velorn {

using common::EnemyAttack;
using common::EnemyBehaviour;
using common::EnemyCommand;

struct EnemyFrame {
    /// Of the sheet, row by row.
    int cell = 0;
    /// Added to the scale of the drawing.
    float stretchX = 0;
    float stretchY = 0;
};

struct EnemyAnimation {
    /// A frame lasts two steps, and the last is followed by the first. Without frames, the sheet's first cell shows.
    EnemyFrame frameAt(int steps) const;

    /// Which of the kind's pictures.
    int picture = 0;
    std::vector<EnemyFrame> frames;
};

struct EnemyScriptEntry {
    EnemyCommand command = EnemyCommand::End;
    int argument = 0;
    /// In steps. With none, the next entry runs in the same step.
    int wait = 0;
};

/// One kind of enemy, as the enemy table gives it.
struct tagEnemyParam {
    /// "enemy/NAME.qvp", then "enemy/NAME2.qvp" and so on.
    std::string pictureFile(int picture) const;
    /// The place of the first entry with that command.
    std::optional<int> findLabel(EnemyCommand label) const;

    /// The parameter of its block kinds.
    int index = 0;
    int pictureCount = 1;
    std::string name;
    /// Of the drawing, in cells.
    float offsetX = 0;
    float offsetY = 0;
    float scale = 1;
    EnemyBehaviour behaviour = EnemyBehaviour::Single;
    std::array<EnemyAnimation, common::enemy_file::kAnimationCount> animations;
    /// Its last entry is its one End.
    std::vector<EnemyScriptEntry> script;
};

/// The whole records of an enemy table, in the file's order, without those whose index is out of range.
std::vector<tagEnemyParam> readEnemyParams(std::string_view file);

} // namespace velorn

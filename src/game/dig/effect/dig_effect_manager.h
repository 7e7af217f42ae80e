#pragma once

#include "engine/render/material.h"
#include "game/dig/effect/effect_rows.h"
#include "game/dig/effect/effect_table.h"

namespace velorn {

class dig_effect;
class dig_system;

/// Everything that flashes, flies or hits on the field. An effect is spawned by its row of the effect table, at a
/// cell (column, absolute row; fractions allowed), and lives until it ends or is deleted.
class dig_effectManager {
public:
    static constexpr int kMaxEffects = 1000;
    /// In place of a slot: nothing was spawned.
    static constexpr int kNoSlot = -1;

    dig_effectManager();
    dig_effectManager(const dig_effectManager&) = delete;
    dig_effectManager& operator=(const dig_effectManager&) = delete;
    ~dig_effectManager();

    /// Reads the table, and forgets all effects and pictures.
    void initialize(dig_system& system);

    /// Loads a texture of the table ahead of its first use. A number that the table lacks is ignored.
    void prepare(int texture);
    /// The same, for the numbers that are loaded one to a step while the dig warms up.
    void prepareGeneral(int texture);
    /// Loads what the first tap needs.
    void prepareRequired();

    /// Answers the effect's slot. What the target means depends on the row (effect_rows.h); the short forms give none,
    /// and the row's own attack.
    int set(float x, float y, float targetX, float targetY, int row, int attack);
    int set(float x, float y, float targetX, float targetY, int row);
    int set(float x, float y, int row, int attack);
    int set(float x, float y, int row);
    /// Spawns a row on the party's leader. One that follows does so for `steps`, or with 0 for its own lifetime.
    int setOnLeader(int row, int steps = 0);

    /// These two go by the cell that an effect was spawned at, and take effect_row::kAny.
    bool isExist(float x, float y, int row) const;
    void deleteEffect(float x, float y, int row);
    void reset(int slot);
    /// How many effects of a row are alive.
    int count(int row = effect_row::kAny) const;

    /// Steps every effect, and registers the cells that they hit with the dig state.
    void update();
    /// While a cut-in runs, what enemies and falling stones do waits.
    void setPaused(bool paused) { paused_ = paused; }

    /// The three layers: among the blocks, behind the enemies and the party, and in front of everything.
    void renderBlock(float depth) const;
    void render(float depth) const;
    void renderFront(float depth) const;

private:
    void initEffectParam();
    void initBlockMask();
    engine::Material pictureOf(const tagEffectparam& row);
    bool waits(int row, bool timeStopped) const;
    void renderWhere(float depth, bool (*inLayer)(const dig_effect&, const dig_system&)) const;

    dig_system* system_ = nullptr;
    EffectTable table_;
    /// By texture number; empty until prepared.
    std::vector<std::optional<engine::Material>> pictures_;
    /// By slot; grows as slots are needed.
    std::vector<engine::Ref<dig_effect>> effects_;
    /// The mask and the shader that give block fragments their ragged outline.
    engine::Material blockMask_;
    bool paused_ = false;
};

} // namespace velorn

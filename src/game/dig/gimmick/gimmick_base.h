#pragma once

#include "game/dig/dig_geometry.h"
#include "game/dig/skill_kinds.h"

namespace velorn {

class VnRenderTexture;
class dig_playerManager;
class dig_stage;
class dig_system;

/// The rules and the look of one environment. "The unit" is always the party member in slot 0.
class gimmick_base {
public:
    explicit gimmick_base(dig_system& system) : system_(system) {}
    gimmick_base(const gimmick_base&) = delete;
    gimmick_base& operator=(const gimmick_base&) = delete;
    virtual ~gimmick_base() = default;

    /// One step, while the unit is in this environment.
    virtual void update(dig_playerManager& party) = 0;
    /// After every step of play, wherever the unit is.
    virtual void settle() {}
    /// See dig_gimmickManager. Drawing changes nothing but the field's picture.
    virtual void renderLayer(float /*scrollOffset*/, VnRenderTexture& /*field*/) const {}
    virtual void renderLayerB(float /*scrollOffset*/, VnRenderTexture& /*field*/) const {}

    /// Whether the unit is in this environment.
    bool active = false;
    /// Set by dig_gimmickManager::setParam(), for the gimmick to act on and clear.
    int trigger = 0;

protected:
    /// The rows from `first` up to, but not including, `last`.
    struct Rows {
        int first = 0;
        int last = 0;
    };

    /// Blocks act between these distances from the camera.
    static constexpr float kFirstActingRow = 2;
    static constexpr float kLastActingRow = 14;

    static int randomBelow(int limit);
    /// The top edge on the field of the row that is `index` rows below the camera's.
    static float rowTop(int index, float scrollOffset);

    dig_stage& stage() const;
    int cameraRow() const;
    /// The generated rows between two distances from the camera.
    Rows rowsInReach(float from, float to) const;
    bool isTimeStopped() const;
    float scrollRate() const;
    /// What the party's passive skills, and its timed ones, set against a kind of harm.
    int resist(DamageKind kind) const;
    bool timedResist(DamageKind kind) const;
    void showEffect(Cell cell, int row) const;
    bool hasEffect(Cell cell, int row) const;

    dig_system& system_;
};

} // namespace velorn

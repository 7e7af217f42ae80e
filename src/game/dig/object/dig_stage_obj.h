#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Sprite;
}

namespace velorn {

class dig_stage;
class dig_system;

/// Something that flies about the grid. Its position is that of its middle, in cells.
class dig_stageObj {
public:
    virtual ~dig_stageObj() = default;

    void initialize(dig_system& system) { system_ = &system; }
    /// The sheet that it is drawn from, which the manager keeps; none draws nothing.
    void setGrp(engine::Sprite* sprite) { sprite_ = sprite; }
    void setParam(int value) { param_ = value; }
    /// Starts on a cell.
    virtual void set(float x, float y) = 0;
    /// One step; false when the object is finished.
    virtual bool update(dig_stage& stage) = 0;
    virtual void render(float cameraDepth) const = 0;
    /// Whether a party that stands there picks the object up. Drops come to the party instead.
    virtual bool take(float /*x*/, float /*y*/) { return false; }

protected:
    /// Draws one square of the sheet, counted row by row.
    void drawFrame(int frame, int framesPerRow, float scale, float cameraDepth) const;

    dig_system* system_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    int param_ = 0;
    int steps_ = 0;
    engine::Point position_;
    /// Degrees.
    float rotation_ = 0;
};

} // namespace velorn

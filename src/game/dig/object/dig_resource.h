#pragma once

#include "game/dig/object/dig_stage_obj.h"

namespace velorn {

/// A piece of ore or a jewel that swings over to the leader, wherever that goes, and is then collected.
class dig_resource : public dig_stageObj {
public:
    static constexpr int kFlightSteps = 25;

    /// From size 2 on a drop leaves a trail of sparkles.
    dig_resource(int itemId, int graphic, int size) : itemId_(itemId), graphic_(graphic), size_(size) {}

    void set(float x, float y) override;
    bool update(dig_stage& stage) override;
    void render(float cameraDepth) const override;

private:
    /// From 0 at either end of the flight to 1 in its middle.
    float swing() const;

    int itemId_;
    int graphic_;
    int size_;
    engine::Point start_;
    engine::Point arc_;
};

} // namespace velorn

#pragma once

#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/scene/base/home/touch_trail.h"
#include "game/ui/widgets.h"

namespace velorn {

/// The home screen's party, on a ring that a finger spins and that always comes to rest with one unit in front. It
/// draws nothing: it moves the figures that it has put into the panel, while it is on stage.
class UnitTurntable : public engine::Node {
public:
    using UnitMaster = VnDigUnitMasterEntity::UnitMaster;

    /// `base` gives the ring its size, and `headroom` is the height above the panel's foot that the figures may take.
    /// `onHold` gets the number of the unit in front, from 0.
    UnitTurntable(Widget& panel, engine::Size base, float headroom, const std::vector<UnitMaster>& units,
                  std::function<void(int index)> onHold);

    int frontIndex() const { return frontIndex_; }

protected:
    void update(float seconds) override;

private:
    enum class Motion { None, Flick, Settle };

    struct Figure {
        Widget* stand;
        Widget* picture;
        Widget* cover;
    };

    /// The degrees from one unit to the next.
    float spacing() const;
    void setupBaseUnit(const Widget& model, const UnitMaster& unit);
    void setBaseUnitPosition();
    /// Ticks when a unit passes the front.
    void turnBy(float degrees);
    void settleOn(float angle);
    void stepFlick();
    void stepSettle();
    void touchEvent(gui::Event event);

    Widget& panel_;
    engine::Size radius_;
    float scale_;
    std::function<void(int index)> onHold_;
    std::vector<Figure> figures_;
    TouchTrail trail_;
    Motion motion_ = Motion::None;
    /// In degrees, and degrees a frame. At 0 the first unit is in front.
    float angle_ = 0;
    float speed_ = 0;
    float target_ = 0;
    int frontIndex_ = 0;
};

} // namespace velorn

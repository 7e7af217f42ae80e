#pragma once

#include "game/framework/vn_controller.h"
#include "game/tools/clock/vn_clock_model.h"
#include "game/tools/clock/vn_clock_view.h"

namespace velorn {

/// Ticks the timer jobs every frame, and keeps the random generator moving so that a draw depends on when it is made.
class VnClockController : public VnController {
public:
    VnClockController();
    ~VnClockController() override;

    void registerTimerJob(VnTimerJob* job) { model_->registerTimerJob(job); }
    void unregisterTimerJob(VnTimerJob* job) { model_->unregisterTimerJob(job); }
    VnClockView* getClockView() const { return view_; }

private:
    void update(float seconds);

    engine::Ref<VnClockModel> model_ = engine::makeRef<VnClockModel>(this);
    engine::Ref<VnClockView> view_ = engine::makeRef<VnClockView>();
};

} // namespace velorn

#pragma once

#include "game/framework/vn_model.h"

namespace velorn {

class VnTimerJob;

/// The timer jobs, in the order of their registration. It does not keep them alive.
class VnClockModel : public VnModel {
public:
    using VnModel::VnModel;

    /// A job that is registered twice is ticked twice.
    void registerTimerJob(VnTimerJob* job);
    void unregisterTimerJob(VnTimerJob* job);
    /// A job's observer may register and unregister any job meanwhile.
    void elapseTimerJob(float seconds);

private:
    std::vector<VnTimerJob*> jobs_;
};

} // namespace velorn

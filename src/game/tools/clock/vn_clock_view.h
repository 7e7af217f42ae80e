#pragma once

#include "game/framework/vn_observer.h"
#include "game/framework/vn_view.h"

namespace velorn {

/// The clock shows nothing itself; screens show what their timer jobs tell them.
class VnClockView final : public VnView, public VnObserver {
public:
    void updateObserver(engine::Object* /*subject*/) override {}
};

} // namespace velorn

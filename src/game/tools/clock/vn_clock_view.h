#pragma once

#include "game/scene/vn_observer.h"
#include "game/scene/vn_view.h"

namespace velorn {

/// The clock shows nothing itself; screens show what their timer jobs tell them.
class VnClockView final : public VnView, public VnObserver {
public:
    void updateObserver(engine::Object* /*subject*/) override {}
};

} // namespace velorn

#pragma once

#include "game/framework/vn_observer.h"

#include <functional>

namespace test {

/// An observer that counts its calls, and runs `action` in each.
struct CallObserver final : velorn::VnObserver {
    int calls = 0;
    std::function<void(engine::Object*)> action;

    void updateObserver(engine::Object* subject) override
    {
        ++calls;
        if (action)
            action(subject);
    }
};

} // namespace test

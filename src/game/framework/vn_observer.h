#pragma once

#include "game/tools/lifetime.h"

namespace engine {
class Object;
}

namespace velorn {

/// Hears of a change in a model, a timer job, a purchase or the text editor. Subjects hold it as a Weak, so it may be
/// destroyed at any time.
class VnObserver {
public:
    virtual void updateObserver(engine::Object* subject) = 0;

    const Lifetime& lifetime() const { return lifetime_; }

protected:
    ~VnObserver() = default;

private:
    Lifetime lifetime_;
};

} // namespace velorn

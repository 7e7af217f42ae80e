#pragma once

#include "engine/base/object.h"
#include "game/framework/vn_observer.h"

namespace velorn {

/// Something that notifies one observer, with itself as the subject.
class VnJob : public engine::Object {
public:
    bool initWithObserver(VnObserver* observer)
    {
        observer_ = observer;
        return true;
    }
    bool hasObserver(const VnObserver* observer) const { return observer == observer_.get(); }

protected:
    void fire()
    {
        if (VnObserver* observer = observer_.get())
            observer->updateObserver(this);
    }

private:
    Weak<VnObserver> observer_;
};

} // namespace velorn

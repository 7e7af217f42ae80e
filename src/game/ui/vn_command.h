#pragma once

#include "engine/base/object.h"

#include <functional>

namespace velorn {

/// The answers to a question, as a screen binds them. No handler runs without a listener.
class VnCommand : public engine::Object {
public:
    using Handler = std::function<void(engine::Object* sender)>;

    /// These two get the command itself.
    Handler okHandler;
    Handler ngHandler;
    /// Gets the button that was chosen from several.
    Handler selectHandler;
    /// Whose handlers these are. It is not kept alive, so it unregisters the command before it goes.
    engine::Object* listener = nullptr;

    /// Free for the owner.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool haveListener(const engine::Object* object) const { return object == listener; }

    virtual void execOK() {}
    virtual void execNG() {}

private:
    int tag_ = 0;
};

} // namespace velorn

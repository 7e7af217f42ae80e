#pragma once

namespace engine {
class Node;
}

namespace velorn {

/// A further base for a direct child of a scene's view that must know when the application leaves and returns.
class VnEventDelegate {
public:
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Passes the event to those direct children of `parent` that are event delegates.
    static void tellChildren(const engine::Node& parent, void (VnEventDelegate::*event)());

protected:
    ~VnEventDelegate() = default;
};

} // namespace velorn

#pragma once

#include "engine/action/action.h"

#include <memory>
#include <vector>

namespace engine {

/// Advances the actions of one node, ahead of all updates of the frame. Used by Node alone.
class ActionRunner {
public:
    explicit ActionRunner(Node& node) : node_(node) {}
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;
    ~ActionRunner();

    void run(Ref<Action> action, int tag);
    void stopByTag(int tag);
    void stopAll();
    int count() const { return static_cast<int>(playing_.size()); }
    void setPaused(bool paused);

private:
    struct Playing;

    void advance(float seconds);
    template <class Predicate>
    void stopIf(Predicate matches);

    Node& node_;
    std::vector<std::shared_ptr<Playing>> playing_;
    bool paused_ = false;
};

} // namespace engine

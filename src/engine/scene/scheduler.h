#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Calls back every frame, or after a time. Each frame runs the updates, lowest priority first and equal ones in the
/// order of their scheduling, and then the timers that are due.
///
/// A target is any address; it only groups entries for pausing and cancelling, and must cancel them before it dies.
/// Nodes do that by themselves. A callback may schedule and cancel anything, itself included; what it schedules first
/// runs in the next frame.
class Scheduler {
public:
    using Target = const void*;
    /// Gets the seconds since its last call.
    using Callback = std::function<void(float seconds)>;

    /// Sixty frames of 1/60 s add up to a hair under a second; a time this close to being due counts as due.
    static constexpr float kRoundingAllowance = 1e-4f;

    static Scheduler& instance();

    /// A target has one update; scheduling another replaces it.
    void scheduleUpdate(Target target, int priority, Callback callback);
    void unscheduleUpdate(Target target);

    /// Calls every `interval` seconds, or every frame for 0. Scheduling a name again changes its interval and callback
    /// and keeps the time that has passed.
    void schedule(Target target, std::string_view name, float interval, Callback callback);
    /// Calls once. Scheduling a name again starts its delay anew.
    void scheduleOnce(Target target, std::string_view name, float delay, std::function<void()> callback);
    void unschedule(Target target, std::string_view name);
    bool isScheduled(Target target, std::string_view name) const;

    void unscheduleAll(Target target);
    /// Applies to the entries that the target has now.
    void setPaused(Target target, bool paused);

    void tick(float seconds);

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entry* find(Target target, bool isUpdate, std::string_view name) const;
    void add(Target target, Entry entry);
    void cancel(Target target, Entry* entry);

    Entries entries_; ///< In calling order; cancelled ones stay until the next tick.
    std::unordered_map<Target, std::vector<Entry*>> entriesOf_;
};

} // namespace engine

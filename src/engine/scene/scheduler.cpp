/*
 * Keeps a list of entries in calling order and an index from each target to its live entries.
 * Scheduling adds to both. Cancelling marks the entry and drops it from the index at once, but the
 * list lets go of it only in the next tick. Each tick walks a copy of the list, so callbacks may
 * change both structures freely while it runs.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

struct Scheduler::Entry {
    Callback callback;
    bool isUpdate = false;
    int priority = 0;
    std::string name;
    float interval = 0;
    bool once = false;

    Target target = nullptr;
    float elapsed = 0;
    bool paused = false;
    bool cancelled = false;

    // False sorts before true, so an update of priority 5, (false, 5), still comes before a timer,
    // (true, 0).
    auto callingOrder() const { return std::tuple(!isUpdate, priority); }
};

Scheduler& Scheduler::instance()
{
    // Never destroyed: singletons cancel their entries while the process exits.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::scheduleUpdate(Target target, int priority, Callback callback)
{
    unscheduleUpdate(target);
    add(target, {.callback = std::move(callback), .isUpdate = true, .priority = priority});
}

void Scheduler::unscheduleUpdate(Target target)
{
    cancel(target, find(target, true, {}));
}

void Scheduler::schedule(Target target, std::string_view name, float interval, Callback callback)
{
    // The elapsed time moves to the new entry: a timer 0.8 s into an interval of 1 s, scheduled
    // again with 0.5 s, is due in the next tick.
    Entry* former = find(target, false, name);
    const float elapsed = former ? former->elapsed : 0;
    cancel(target, former);
    add(target, {.callback = std::move(callback), .name = std::string(name), .interval = interval, .elapsed = elapsed});
}

void Scheduler::scheduleOnce(Target target, std::string_view name, float delay, std::function<void()> callback)
{
    unschedule(target, name);
    add(target, {.callback = [callback = std::move(callback)](float) { callback(); },
                 .name = std::string(name),
                 .interval = delay,
                 .once = true});
}

void Scheduler::unschedule(Target target, std::string_view name)
{
    cancel(target, find(target, false, name));
}

bool Scheduler::isScheduled(Target target, std::string_view name) const
{
    return find(target, false, name) != nullptr;
}

void Scheduler::unscheduleAll(Target target)
{
    // Takes the whole list out of the index in one step; the entries stay in calling order,
    // marked, until a tick drops them.
    if (const auto own = entriesOf_.extract(target)) {
        for (Entry* entry : own.mapped())
            entry->cancelled = true;
    }
}

void Scheduler::setPaused(Target target, bool paused)
{
    if (const auto own = entriesOf_.find(target); own != entriesOf_.end()) {
        for (Entry* entry : own->second)
            entry->paused = paused;
    }
}

void Scheduler::tick(float seconds)
{
    // The copy is what this frame runs. It also keeps the cancelled entries until the list is whole again: their
    // callbacks may hold the last reference to something that comes back here as it dies.
    const Entries entries = entries_;
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });

    for (const auto& entry : entries) {
        // Looked at when the entry's turn comes, so a callback earlier in the same frame can still
        // stop or pause a later one.
        if (entry->cancelled || entry->paused)
            continue;
        entry->elapsed += seconds;
        if (entry->elapsed + kRoundingAllowance < entry->interval)
            continue;
        // Cancelled before the call, so that the callback can schedule the same name again without
        // the new entry being the one removed.
        if (entry->once)
            cancel(entry->target, entry.get());
        // The time is reset before the call and any excess is not carried over: with an interval
        // of 1 s and 1.1 s elapsed, the callback gets 1.1 and counting restarts from 0.
        entry->callback(std::exchange(entry->elapsed, 0));
    }
}

Scheduler::Entry* Scheduler::find(Target target, bool isUpdate, std::string_view name) const
{
    if (const auto own = entriesOf_.find(target); own != entriesOf_.end()) {
        for (Entry* entry : own->second) {
            if (entry->isUpdate == isUpdate && entry->name == name)
                return entry;
        }
    }
    return nullptr;
}

void Scheduler::add(Target target, Entry entry)
{
    entry.target = target;
    // The upper bound puts a new entry behind those of equal order, which keeps them in the order
    // of scheduling.
    const auto place = std::ranges::upper_bound(entries_, entry.callingOrder(), {}, &Entry::callingOrder);
    // The index can hold plain pointers because the list moves only shared pointers when it grows,
    // never the entries themselves.
    Entry& added = **entries_.insert(place, std::make_shared<Entry>(std::move(entry)));
    entriesOf_[target].push_back(&added);
}

void Scheduler::cancel(Target target, Entry* entry)
{
    if (!entry)
        return;
    entry->cancelled = true;
    std::vector<Entry*>& own = entriesOf_[target];
    std::erase(own, entry);
    if (own.empty())
        entriesOf_.erase(target);
}

} // namespace engine

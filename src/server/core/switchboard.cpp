/*
 * Holds the server's switches, the queue of ordered faults, and the latest requests and notes, all
 * under one mutex. The getters return copies, so callers need no lock. A fault leaves the queue
 * when a matching request takes it, and a delay is then waited out in takeFault until its time is
 * up, or release() or shutDown() ends it.
 */
#include "server/core/switchboard.h"

#include <algorithm>
#include <cstdio>

namespace server {
namespace {

constexpr std::size_t kKeptRequests = 512;

} // namespace

Switchboard::Switches Switchboard::switches() const
{
    const std::lock_guard lock(mutex_);
    return switches_;
}

void Switchboard::change(const std::function<void(Switches&)>& change)
{
    const std::lock_guard lock(mutex_);
    // Runs under the lock, which is not recursive, so the callback must not call the switchboard.
    change(switches_);
}

void Switchboard::inject(Fault fault)
{
    const std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

std::optional<Fault> Switchboard::takeFault(const std::string& path)
{
    std::unique_lock lock(mutex_);
    const auto found =
        std::ranges::find_if(faults_, [&](const Fault& fault) { return fault.path.empty() || fault.path == path; });
    if (found == faults_.end())
        return std::nullopt;
    // Taken out of the queue before the wait, which gives up the lock: `found` may be invalid
    // afterwards, and no other request can take the same fault.
    Fault fault = std::move(*found);
    faults_.erase(found);
    if (fault.kind == Fault::Kind::Delay) {
        // A count and not a flag, so that release() ends the delays running now while a later one
        // still waits its time.
        released_.wait_for(lock, std::chrono::milliseconds(fault.value),
                           [this, before = releases_] { return shutDown_ || releases_ != before; });
    }
    return fault;
}

void Switchboard::release()
{
    const std::lock_guard lock(mutex_);
    ++releases_;
    std::erase_if(faults_, [](const Fault& fault) { return fault.kind == Fault::Kind::Delay; });
    released_.notify_all();
}

void Switchboard::shutDown()
{
    const std::lock_guard lock(mutex_);
    shutDown_ = true;
    released_.notify_all();
}

void Switchboard::record(RequestRecord request)
{
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    if (requests_.size() > kKeptRequests)
        requests_.pop_front();
}

std::vector<RequestRecord> Switchboard::requests() const
{
    const std::lock_guard lock(mutex_);
    return {requests_.begin(), requests_.end()};
}

void Switchboard::note(const std::string& path, int uid, const std::string& what)
{
    std::string line = path + " of user " + std::to_string(uid) + ": " + what;
    std::fprintf(stderr, "server: %s\n", line.c_str());
    const std::lock_guard lock(mutex_);
    notes_.push_back(std::move(line));
    if (notes_.size() > kKeptRequests)
        notes_.pop_front();
}

std::vector<std::string> Switchboard::notes() const
{
    const std::lock_guard lock(mutex_);
    return {notes_.begin(), notes_.end()};
}

} // namespace server

#include "server/core/throttle.h"

#include <algorithm>

namespace server {
namespace {

/// Clients that are remembered before the forgotten ones are looked for.
constexpr std::size_t kPruneAbove = 4096;
/// Past this, the client that has been quiet longest makes room for a new one.
constexpr std::size_t kMostClients = 100'000;

} // namespace

Seconds Throttle::waitFor(const std::string& client, Seconds now)
{
    const std::lock_guard lock(mutex_);
    const auto found = clients_.find(client);
    if (found == clients_.end() || now - found->second.last >= rule_.memory)
        return 0;
    return std::max<Seconds>(found->second.readyAt - now, 0);
}

void Throttle::count(const std::string& client, Seconds now)
{
    const std::lock_guard lock(mutex_);
    prune(now);
    if (clients_.size() >= kMostClients && !clients_.contains(client)) {
        clients_.erase(std::ranges::min_element(clients_, {}, [](const auto& entry) { return entry.second.last; }));
    }
    Record& record = clients_[client];
    if (now - record.last >= rule_.memory)
        record = {};
    ++record.events;
    record.last = now;
    Seconds delay = 0;
    if (record.events >= rule_.free) {
        delay = rule_.firstDelay;
        for (int doubled = rule_.free; doubled < record.events && delay < rule_.longestDelay; ++doubled)
            delay *= 2;
        delay = std::min(delay, rule_.longestDelay);
    }
    record.readyAt = now + delay;
}

void Throttle::prune(Seconds now)
{
    // Looked for again only once the count has doubled, so that each event costs little however many are kept.
    if (clients_.size() < nextPrune_)
        return;
    std::erase_if(clients_, [&](const auto& entry) { return now - entry.second.last >= rule_.memory; });
    nextPrune_ = std::max(kPruneAbove, 2 * clients_.size());
}

} // namespace server

#include "server/core/realm.h"

#include "server/catalog.h"
#include "server/core/context.h"
#include "server/game_server.h"
#include "server/world.h"

#include <ctime>

namespace server {
namespace {

// A household or a school behind one address signs up a few, and a player who mistypes a transfer code tries it a few
// times more; after that each next one waits twice as long as the one before.
constexpr Throttle::Rule kSignUps{.free = 10, .firstDelay = kMinute, .longestDelay = kHour, .memory = kDay};
constexpr Throttle::Rule kWrongCodes{.free = 5, .firstDelay = 4, .longestDelay = kHour, .memory = kDay};

} // namespace

Realm::Realm(const ServerOptions& options)
    : world_(server::world()), catalog_(server::catalog()), database_(options.dataDirectory),
      clock_([] { return std::time(nullptr); }), dice_(options.seed ? *options.seed : std::random_device()()),
      signUps_(kSignUps), wrongCodes_(kWrongCodes)
{
}

void Realm::transact(int uid, const std::function<void(Context&)>& work)
{
    transactAlone([&] {
        Context context(*this, uid);
        work(context);
        context.save();
    });
}

void Realm::transactAlone(const std::function<void()>& work)
{
    const std::lock_guard lock(mutex_);
    database_.transact(work);
}

void Realm::setClock(std::function<Seconds()> clock)
{
    const std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

Seconds Realm::now() const
{
    const std::lock_guard lock(mutex_);
    return clock_();
}

int Realm::roll(int count)
{
    return count > 1 ? std::uniform_int_distribution(0, count - 1)(dice_) : 0;
}

} // namespace server

#pragma once

#include "server/core/calendar.h"
#include "server/core/database.h"
#include "server/core/throttle.h"

#include <functional>
#include <mutex>
#include <random>

namespace server {

class Context;
class World;
struct Catalog;
struct ServerOptions;

/// What a client may do only so often.
enum class Limit { SignUp, WrongTransferCode };

/// What outlasts a request: the tables, the database, the clock, the dice and the throttles. Transactions run one at a
/// time.
class Realm {
public:
    explicit Realm(const ServerOptions& options);

    /// Runs `work` for the player `uid` and saves what it changed. When it throws, nothing is changed.
    void transact(int uid, const std::function<void(Context&)>& work);
    /// The same for work that makes and saves its own context.
    void transactAlone(const std::function<void()>& work);

    void setClock(std::function<Seconds()> clock);
    Seconds now() const;

    const World& world() const { return world_; }
    const Catalog& catalog() const { return catalog_; }

    // Only for use inside a transaction.
    Database& database() { return database_; }
    int roll(int count);

    Throttle& throttle(Limit limit) { return limit == Limit::SignUp ? signUps_ : wrongCodes_; }

private:
    const World& world_;
    const Catalog& catalog_;
    mutable std::recursive_mutex mutex_;
    Database database_;
    std::function<Seconds()> clock_;
    std::mt19937_64 dice_;
    Throttle signUps_;
    Throttle wrongCodes_;
};

} // namespace server
